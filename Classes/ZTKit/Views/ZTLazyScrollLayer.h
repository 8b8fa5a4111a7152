/// The scroll view under the map: a strip of pictures, of which only a window is loaded at a time.
#pragma once

#include <deque>
#include <string>

#include "ZTKit/Views/ZTScrollLayer.h"
#include "engine/sprites/Sprite.h"

/// The pictures are stacked from the bottom. Pushing against either end loads more there, behind a cloud.
class ZTLazyScrollLayer : public zentar::ZTScrollLayer {
public:
    ZTLazyScrollLayer(engine::Size viewSize, engine::Size contentSize, std::vector<std::string> pictureNames);
    /// Loads up to nine pictures around the start index.
    static ZTLazyScrollLayer* create(int startIndex, engine::Size viewSize, engine::Size contentSize,
                                     std::vector<std::string> pictureNames);
    /// Loads the first five pictures, one to a window's height, and takes all the rest as loaded.
    static ZTLazyScrollLayer* create(engine::Size viewSize, engine::Size contentSize,
                                     std::vector<std::string> pictureNames);

    /// Moves the container along the strip, within the bounds.
    void moveForSmallOffset(float delta);
    float getContainerPoxY() const { return getContentOffset().y; }
    /// The offsets at which the start of the first loaded picture, and the end of the last, meet the window's edge.
    void setLHBound(float low, float high) { m_bounds = {low, high}; }
    void setIndexRange(int left, int right);
    std::pair<int, int> getIndexRange() const { return {m_leftIndex, m_rightIndex}; }

    void lazyLoadNextThree();
    void lazyLoadPreThree();
    void loadNextThree();
    void loadPreThree();
    void restoreTouch() { setTouchEnabled(true); }
    // For pictures that load in the background: the last of them to arrive takes the veil away and loads on.
    void loadNextCallBack();
    void loadPreCallBack();
    void relocateBoundRange() {}

protected:
    Edges edges(zentar::Axis axis) const override;
    void didPushEdge(bool start) override;
    float limitGlide(zentar::Axis axis, float offset, float slack) override;

private:
    zentar::Axis stripAxis() const;
    int lastIndex() const { return static_cast<int>(m_pictureNames.size()) - 1; }
    void loadAround(int startIndex);
    void loadFirstPictures();
    engine::Sprite* addPicture(int index, float scale);
    void extend(bool atStart);
    void finishLoading();
    void updateBounds();
    void addComingSoonCloud();
    void showLoadingCloud(bool atStart);
    /// Counts one background load off, and returns whether it was the last.
    bool didLoadLastPicture();

    std::vector<std::string> m_pictureNames;
    std::deque<engine::RefPtr<engine::Sprite>> m_pictures;
    engine::RefPtr<engine::Sprite> m_loadingCloud;
    engine::RefPtr<engine::Sprite> m_comingSoonCloud;
    int m_leftIndex = 0;
    int m_rightIndex = -1;
    int m_pendingLoads = 0;
    Edges m_bounds{};
};
