/// A member of the scene tree: a place, a look handed down to its children, and what happens to it over time.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class Renderer;
struct RunningAction;

inline constexpr int kNoTag = -1;

class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    // Place. The position is that of the anchor, in the parent's space; the anchor is a fraction of the size.
    Point getPosition() const { return m_position; }
    void setPosition(Point position) { m_position = position; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    Point getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Point anchor) { m_anchor = anchor; }
    /// When on, the position is that of the bottom-left corner; the anchor is still the pivot of scale and rotation.
    void setIgnoreAnchorForPosition(bool ignore) { m_ignoresAnchor = ignore; }
    virtual Size getContentSize() const { return m_size; }
    virtual void setContentSize(Size size) { m_size = size; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) {
        m_scaleX = x;
        m_scaleY = y;
    }
    void setScaleX(float x) { m_scaleX = x; }
    void setScaleY(float y) { m_scaleY = y; }
    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Point convertToNodeSpace(Point world) const { return nodeToWorldTransform().inverse().apply(world); }
    Point convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }
    /// The content's bounds in the parent's space, and in the window's.
    Rect boundingBox() const { return nodeToParentTransform().apply(Rect{{}, m_size}); }
    Rect worldBoundingBox() const { return nodeToWorldTransform().apply(Rect{{}, m_size}); }

    // Look. A node that cascades multiplies its children's opacity or colour by its own.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isVisibleInTree() const;
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getDisplayedOpacity() const;
    virtual bool isCascadeOpacityEnabled() const { return m_cascadesOpacity; }
    virtual void setCascadeOpacityEnabled(bool cascade) { m_cascadesOpacity = cascade; }
    Color getColor() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    Color getDisplayedColor() const;
    virtual bool isCascadeColorEnabled() const { return m_cascadesColor; }
    virtual void setCascadeColorEnabled(bool cascade) { m_cascadesColor = cascade; }

    // Tree. Children draw by z, then by arrival; those of negative z before their parent.
    Node* getParent() const { return m_parent; }
    /// In drawing order. Copy the list before a loop that adds, removes or reorders.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    /// Without a z-order or a tag the child keeps its own. Returns the child.
    template <class T>
    T* addChild(T* child) {
        attach(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int zOrder) {
        if (child) child->setZOrder(zOrder);
        return addChild(child);
    }
    template <class T>
    T* addChild(T* child, int zOrder, int tag) {
        if (child) child->setTag(tag);
        return addChild(child, zOrder);
    }
    template <class T, class... Placement>
    T* addChild(const RefPtr<T>& child, Placement... placement) {
        return addChild(child.get(), placement...);
    }
    /// The first child with the tag; null when there is none or it is not a T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// Removal ends the actions and schedules of the node and all below it. It lives on to the end of the frame.
    virtual void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(findChild(tag)); }
    void removeAllChildren();
    /// Leaves the parent but keeps its actions and schedules, which wait until it is added again.
    void detach();
    int getZOrder() const { return m_zOrder; }
    /// Counts as a new arrival.
    void setZOrder(int zOrder);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Time. Actions and schedules wait until the node is in the running scene.
    bool isRunning() const { return m_running; }
    void runAction(const Action& action, int tag = kNoTag);
    /// Stops every action with the tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActionWithTag(int tag) const;
    int numberOfRunningActions() const;
    /// See Scheduler.
    void schedule(std::string_view name, std::function<void(float)> step, float interval = 0);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> call);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    /// Draws the node and all below it; `parent` maps the parent's space to the window's.
    virtual void visit(Renderer& renderer, const Transform& parent);

protected:
    /// Draws the node's own content; `world` maps its space to the window's.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*world*/) {}

    /// Where `addChild` puts a child; a node with an inner container names that.
    virtual Node& parentFor(const Node& /*child*/) { return *this; }
    /// Adds a child to this very node, whatever `parentFor` says.
    void adopt(Node* child);

    // Hooks. The engine walks the tree itself, so an override has nothing to pass on to Node or Layer.
    /// The node has joined the running scene, and so have its children. A transition may still be playing.
    virtual void onEnter() {}
    /// Once after each `onEnter`: when the scene's transition is over, or at once for a node added later.
    virtual void onEntryFinished() {}
    /// The node is about to leave the running scene, before its children do.
    virtual void onExit() {}

private:
    friend class Director;
    friend class Layer;

    virtual void onRunningChanged() {}

    void attach(Node* child);
    void insertInOrder(RefPtr<Node> child);
    Node* findChild(int tag) const;
    void forEachChild(void (Node::*operation)());
    void enter();
    void finishEntry();
    void exit();
    void cleanUp();

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    Point m_position;
    Point m_anchor;
    Size m_size;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    Color m_color;
    std::uint8_t m_opacity = kOpaque;
    bool m_visible = true;
    bool m_ignoresAnchor = false;
    bool m_cascadesOpacity = false;
    bool m_cascadesColor = false;
    bool m_running = false;
    bool m_entryFinished = false;
    bool m_hasScheduled = false;
};

}  // namespace engine
