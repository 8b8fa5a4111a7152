// Skeletons, particles and frame animations, as drawn.
#include "engine/animation/FrameAnimation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

class Animation : public PixelTest {
protected:
    Animation() {
        writeAsset("fx/white.pvr.ccz", plainTexture(8, 8));
        writeAsset("fx/parts.plist", sheetOf("white.pvr.ccz", {{"part.png", "{{0,0},{8,8}}", "{8,8}"}}));
    }

    /// With one movement, "go".
    Skeleton* addSkeleton(const std::string& movement) {
        // Every skeleton gets a file name of its own, so that none can be mistaken for one loaded
        // earlier in the test.
        const std::string file = format("fx/%d.ExportJson", ++m_files);
        writeAsset(file, R"({"sheet": "parts.plist", "movements": {"go": )" + movement + "}}");
        auto* skeleton = scene()->addChild(Skeleton::create(file));
        skeleton->setOnComplete([this] { ++m_completions; });
        return skeleton;
    }

    /// Lengths are for a window 800 high, so 100 is 8 pixels here.
    ParticleSystem* addParticles(const std::map<std::string, std::string>& changes) {
        std::map<std::string, std::string> fields = changes;
        // Inserting into a map leaves existing keys alone, so the changes take precedence over
        // these defaults.
        fields.insert({{"texture", "white.pvr.ccz"}, {"count", "1"}, {"life", "1"}, {"size", "100"}});
        Dictionary description;
        for (const auto& [key, value] : fields) description.setString(key, value);
        auto* system = scene()->addChild(ParticleSystem::create(description, "fx/"));
        system->setPosition({8, 32});
        system->setAutoRemoveOnFinish(true);
        return system;
    }

    int m_files = 0;
    int m_completions = 0;
};

// The arm slides from x 10 to 50 in 60 frames. The picture hangs on it, 20 higher and stretched to
// twice its height.
constexpr const char* kSlide = R"({"frames": 60, "bones": [
    {"name": "arm", "keys": [{"at": 0, "x": 10}, {"at": 60, "x": 50}]},
    {"parent": "arm", "picture": "part.png", "keys": [{"at": 0, "y": 20, "scaleY": 2}]}]})";

TEST_F(Animation, BonesCarryTheirChildrenBetweenKeys) {
    Skeleton* skeleton = addSkeleton(kSlide);
    skeleton->play("go");
    // The part is 8 by 16 around (10, 20). At frame 30 the arm is halfway, at x 30, which moves
    // the left edge from 6 to 26.
    EXPECT_EQ(litArea(), Rect(6, 12, 8, 16));
    skeleton->jumpToFrame(30);
    EXPECT_EQ(litArea(), Rect(26, 12, 8, 16));

    // At 60 frames a second this reaches frame 57, just short of the end. Afterwards the last pose
    // stays on screen.
    pass(0.45f);
    EXPECT_EQ(m_completions, 0);
    pass(2);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(litArea(), Rect(46, 12, 8, 16));
}

TEST_F(Animation, ALoopNeverCompletesAndACompletionMayStartTheNext) {
    Skeleton* skeleton = addSkeleton(kSlide);
    // This replaces the callback of the fixture and starts the next movement from inside the
    // completion of the first.
    skeleton->setOnComplete([&] {
        ++m_completions;
        skeleton->play("go", Skeleton::Loop::Forever);
    });
    skeleton->play("go");
    // The first run takes one second, and the other 2.5 are two and a half loops, which ends near
    // frame 30.
    pass(3.5f);
    EXPECT_EQ(m_completions, 1);
    EXPECT_NEAR(skeleton->getFrame(), 30, 1.5);
}

TEST_F(Animation, ADamagedSkeletonIsRefusedAndCompletesAtOnce) {
    int refused = 0;
    // In order: broken JSON, a length of zero, a length that is no number, a bone without keys,
    // two keys at the same frame, an unknown easing, a missing picture, and a bone that is its own
    // parent.
    for (const char* movement : {
             "{",
             R"({"frames": 0, "bones": []})",
             R"({"frames": "long", "bones": []})",
             R"({"frames": 9, "bones": [{"keys": []}]})",
             R"({"frames": 9, "bones": [{"keys": [{"at": 5}, {"at": 5}]}]})",
             R"({"frames": 9, "bones": [{"keys": [{"at": 0, "ease": "odd"}]}]})",
             R"({"frames": 9, "bones": [{"picture": "absent.png", "keys": [{"at": 0}]}]})",
             R"({"frames": 9, "bones": [{"name": "a", "parent": "a", "keys": [{"at": 0}]}]})",
         }) {
        // Even an endless loop completes at once when the skeleton is refused, so code that waits
        // for the completion is not held up.
        addSkeleton(movement)->play("go", Skeleton::Loop::Forever);
        pass(kFrame);
        EXPECT_EQ(logged("damaged animation"), ++refused) << movement;
        EXPECT_EQ(m_completions, refused) << movement;
    }
    EXPECT_EQ(litArea(), Rect());
}

TEST_F(Animation, AParticleFliesFallsAndDiesWithItsSystem) {
    // Held weakly because the system removes itself when it finishes, which is what the test looks
    // for.
    const WeakPtr<ParticleSystem> system =
        addParticles({{"speed", "500"}, {"gravity", "{0,-1000}"}, {"colors", "#00ff00"}});
    pass(0.5f);
    // Lengths shrink by 100 to 8, so the speed is 40 and the gravity 80 pixels. Half a second
    // carries the particle 20 to the right and 80 * 0.25 / 2 = 10 down, from (8, 32) to (28, 22).
    EXPECT_EQ(litArea(), Rect(24, 18, 8, 8));
    EXPECT_EQ(pixelAt(28, 22), kGreenPixel);
    pass(0.6f);
    EXPECT_FALSE(system);

    // A duration of -1 keeps the system emitting long after the first particles have lived their
    // second. With no speed given they all stay at its position.
    addParticles({{"duration", "-1"}, {"count", "4"}});
    pass(10);
    EXPECT_EQ(litArea(), Rect(4, 28, 8, 8)) << "a stream goes on";
}

TEST_F(Animation, DamagedParticlesAreRefusedAndFinishAtOnce) {
    int refused = 0;
    // Each entry spoils one field: too many particles, a range whose ends are reversed, a texture
    // that does not exist, and an enormous duration.
    for (const auto& [key, value] : std::map<std::string, std::string>{
             {"count", "1000000"}, {"life", "{2,1}"}, {"texture", "absent.png"}, {"duration", "1e60"}}) {
        EXPECT_TRUE(addParticles({{key, value}})->isFinished()) << key;
        EXPECT_EQ(logged("damaged particle description"), ++refused) << key;
    }
    EXPECT_EQ(litArea(), Rect());
}

TEST_F(Animation, FramesFollowOneAnotherAndTheLastStays) {
    Sprite* sprite = scene()->addChild(picture({8, 8, kWhitePixel}));
    // Each picture lasts one second, so red still shows at 0.9, and blue remains after the
    // animation is over.
    sprite->runAction(animate({{picture({8, 8, kRedPixel})->getFrame(), picture({8, 8, kBluePixel})->getFrame()}, 1}));
    pass(0.9f);
    EXPECT_EQ(pixelAt(4, 4), kRedPixel);
    pass(5);
    EXPECT_EQ(pixelAt(4, 4), kBluePixel);
}

}  // namespace
