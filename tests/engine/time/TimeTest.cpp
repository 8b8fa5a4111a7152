// Actions, schedules and the simulated clock.
#include "engine/scene/Director.h"
#include "engine/time/Actions.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Time : public EngineTest {
protected:
    // Makes an action that takes no time and adds its letter to m_notes, so the string shows which
    // callbacks ran and in what order.
    Action note(char letter) {
        return call([this, letter] { m_notes += letter; });
    }

    // The scene holds the node and this is a plain pointer, so a test that removes the node must
    // not use it afterwards.
    Node* m_node = scene()->addChild(Node::create());
    std::string m_notes;
};

}  // namespace

// A node outside the running scene keeps its actions and schedules, but their time stands still.
// The second that passes first must not be made up for later.
TEST_F(Time, ActionsAndSchedulesWaitForTheRunningScene) {
    const RefPtr<Node> outside = Node::create();
    outside->runAction(moveBy(0.5f, {100, 0}));
    outside->scheduleOnce("note", 0.1f, [this] { m_notes += 's'; });
    pass(1);
    EXPECT_EQ(outside->getPosition(), Point());
    EXPECT_EQ(m_notes, "");

    scene()->addChild(outside);
    pass(0.25f);
    // A quarter of a second is half of the move, counted from the moment the node joined the
    // scene.
    EXPECT_NEAR(outside->getPosition().x, 50, 0.01f);
    EXPECT_EQ(m_notes, "s");
}

TEST_F(Time, MovesOnOneNodeAddUp) {
    m_node->runAction(moveTo(0.5f, {100, 0}));
    m_node->runAction(jumpBy(1, {0, 40}, 90, 2));
    m_node->runAction(bezierBy(0.3f, {50, 50}, {-50, 0}, {5, 5}));
    pass(1);
    // The moves add their shares: (100, 0), (0, 40) and the end of the curve, (5, 5), make (105,
    // 45). moveTo therefore adds its way from the start and does not overwrite the position each
    // frame.
    EXPECT_LT(m_node->getPosition().distanceTo({105, 45}), 0.01f);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0);
}

TEST_F(Time, ALongFrameSkipsNoCallBack) {
    m_node->runAction(sequence(note('a'), repeat(sequence(delay(0.1f), note('b')), 3),
                               spawn(note('c'), scaleTo(0, 2), sequence(delay(0.2f), note('d')))));
    // The whole sequence falls into one frame of ten seconds. What is left over from one step has
    // to pass to the next inside that frame, or later callbacks would wait for frames that never
    // come.
    shared<Director>().step(10);
    EXPECT_EQ(m_notes, "abbbcd");
    EXPECT_EQ(m_node->getScale(), 2);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0);
}

TEST_F(Time, AZeroLengthActionFinishesInItsFirstFrame) {
    // The pairs give an action and where it must leave a node that starts at the origin. A length
    // of 0 must not lead to a division by zero, a negative one counts as 0, and an empty action
    // ends without moving anything.
    const Point there{7, 0};
    const std::pair<Action, Point> cases[] = {
        {moveTo(0, there), there},
        {jumpBy(0, there, 30, 2), there},
        {ease(Ease::BackOut, moveBy(0, there)), there},
        {repeat(moveBy(0, there / 2), 2), there},
        {sequence(delay(0), placeAt(there)), there},
        {spawn(scaleTo(0, 2), moveBy(-1, there)), there},
        {sequence(std::vector<Action>()), {}},
        {Action(), {}},
    };
    for (const auto& [action, end] : cases) {
        Node* node = scene()->addChild(Node::create());
        node->runAction(action);
        pass(kFrame);
        EXPECT_EQ(node->numberOfRunningActions(), 0) << end.x;
        EXPECT_LT(node->getPosition().distanceTo(end), 1e-4f) << node->getPosition().x;
        node->removeFromParent();
    }
}

TEST_F(Time, AnEasedSequenceOvershootsBothEndsAndCallsBackOnce) {
    // The callback sits in the middle of the eased time. The progress dips below 0 and rises above
    // 1, but passes the middle once, so there is one note.
    m_node->runAction(ease(Ease::BackInOut, sequence(moveBy(0.5f, {50, 0}), note('a'), moveBy(0.5f, {50, 0}))));
    float least = 0, most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        pass(kFrame);
        least = std::min(least, m_node->getPosition().x);
        most = std::max(most, m_node->getPosition().x);
    }
    // The overshoot is about a tenth of the way, which is 10 units beyond each end of a move of
    // 100.
    EXPECT_NEAR(least, -10, 0.5f);
    EXPECT_NEAR(most, 110, 0.5f);
    EXPECT_FLOAT_EQ(m_node->getPosition().x, 100);
    EXPECT_EQ(m_notes, "a");
}

TEST_F(Time, RepeatingForEverKeepsItsBeatAndStopsByTag) {
    m_node->runAction(sequence(delay(1), repeatForever(sequence(delay(0.07f), note('.')))), 7);
    // An empty action repeated for ever must not keep a frame from ending. It has no tag 7, so it
    // is the one still running at the end.
    m_node->runAction(repeatForever(Action()));
    pass(8.05f);
    // After the delay 7.05 seconds remain, and 7.05 / 0.07 is 100.7, so 100 beats. Dropping the
    // rest of a frame at each round would give fewer.
    EXPECT_EQ(m_notes.size(), 100u);

    m_node->stopActionByTag(7);
    pass(1);
    EXPECT_EQ(m_notes.size(), 100u);
    EXPECT_EQ(m_node->numberOfRunningActions(), 1);
}

TEST_F(Time, OneActionRunsOnSeveralNodesEachFromItsOwnStart) {
    Node* other = scene()->addChild(Node::create());
    other->setRotation(350);
    // One action is started on two nodes, so the start angle must be kept for each run and not in
    // the action.
    const Action turn = rotateTo(1, 10);
    m_node->runAction(turn);
    other->runAction(turn);
    pass(0.5f);
    EXPECT_NEAR(m_node->getRotation(), 5, 0.01f);
    // From 350 the short way to 10 leads through 360: half of the 20 degrees gives 360, not 180.
    EXPECT_NEAR(other->getRotation(), 360, 0.01f);
}

TEST_F(Time, ACallBackMayRemoveItsOwnNode) {
    const WeakPtr<Node> watched = m_node;
    // The note behind removeSelf still runs, as it falls at the same moment. The x after the
    // delay, the other action and the schedule must not, because the node has gone.
    m_node->runAction(sequence(removeSelf(), note('a'), delay(0.001f), note('x')));
    m_node->runAction(note('y'));
    m_node->schedule("never", [this](float) { m_notes += 'z'; });
    pass(0.1f);
    EXPECT_EQ(m_notes, "a");
    // Neither the running action nor the schedule may keep a reference to the node once the frame
    // is over.
    EXPECT_FALSE(watched);
}

TEST_F(Time, SchedulingTwiceDoesNotDoubleAndAStepMayScheduleItself) {
    for (int i = 0; i < 2; ++i)
        m_node->schedule(
            "tick", [this](float) { m_notes += 't'; }, 0.5f);
    // The step puts itself back under its own name while it is being called, so clearing it away
    // after the call must not remove the new entry.
    m_node->scheduleOnce("again", 0.2f, [this] { m_node->scheduleOnce("again", 0.5f, [this] { m_notes += 'a'; }); });
    pass(1.1f);
    // The ticks come at 0.5 and 1.0, and the second step of "again" at 0.2 + 0.5 = 0.7, between
    // them.
    EXPECT_EQ(m_notes, "tat");
    EXPECT_FALSE(m_node->isScheduled("again"));
}

TEST_F(Time, AScheduleEndsWithItsOwner) {
    auto owner = RefPtr<Object>::make();
    shared<Scheduler>().schedule(owner, "tick", [&](float) {
        m_notes += 't';
        // The owner dies inside its own callback. The scheduler must not keep it alive, and must
        // cope with the entry ending while it is called.
        owner.reset();
    });
    pass(1);
    EXPECT_EQ(m_notes, "t");
}

TEST_F(Time, TheSimulatedClockMovesOnlyWhileTheAnimationRuns) {
    pass(2);
    shared<Director>().stopAnimation();
    pass(5);
    // The five seconds after stopAnimation do not count, so the clock stands two seconds after its
    // start.
    EXPECT_NEAR(shared<Clock>().now(), kStartTime + 2, 0.001);
}
