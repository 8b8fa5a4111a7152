/*
 * Keeps the scene tree and takes nodes into and out of the running scene. A child added to a
 * running node enters at once; otherwise it waits for its parent to enter. Removal runs the exit
 * hooks, unlinks the node, then ends its actions and schedules. Hooks may change the tree midway,
 * so the walks go over copies and test parent and m_running again. Children stay sorted by
 * z-order, which drawing relies on.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/ActionPlayer.h"
#include "engine/time/Scheduler.h"

namespace engine {

Node::~Node() {
    stopAllActions();
    // Children held elsewhere outlive this node, and must not keep a pointer to it.
    for (Node* child : m_children) child->m_parent = nullptr;
}

Transform Node::nodeToParentTransform() const {
    const Point pivot = m_size.at(m_anchor);
    Transform transform = Transform::scaling(m_scaleX, m_scaleY);
    if (m_rotation != 0) transform = Transform::rotation(m_rotation) * transform;
    // Places the origin so that the pivot lands on the position. With size 100 by 50, a central
    // anchor, scale 2 and position (200, 100), the pivot (50, 25) maps to (100, 50), so the origin
    // is (100, 50). With the anchor ignored it is (150, 75).
    const Point origin = (m_ignoresAnchor ? m_position + pivot : m_position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::nodeToWorldTransform() const {
    return m_parent ? m_parent->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

std::uint8_t Node::getDisplayedOpacity() const {
    // Goes up the tree only as far as parents cascade; the first that does not ends the chain.
    return m_parent && m_parent->m_cascadesOpacity ? modulate(m_opacity, m_parent->getDisplayedOpacity()) : m_opacity;
}

Color Node::getDisplayedColor() const {
    return m_parent && m_parent->m_cascadesColor ? modulate(m_color, m_parent->getDisplayedColor()) : m_color;
}

void Node::attach(Node* child) {
    (child ? parentFor(*child) : *this).adopt(child);
}

void Node::adopt(Node* child) {
    // A null child is sent here by attach() too, so that this check refuses it. On failure the
    // tree is unchanged.
    if (!check(child && !child->m_parent && child != this, "a child must exist and have no parent yet")) return;
    child->m_parent = this;
    insertInOrder(child);
    if (!m_running) return;
    // The entry hooks may remove the child again, so it is held until both calls are done.
    const RefPtr<Node> held = child;
    child->enter();
    child->finishEntry();
}

void Node::insertInOrder(RefPtr<Node> child) {
    // Finds the place after all equals: a child of z 0 joining 0, 0, 1 goes third, behind the
    // earlier arrivals.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                                        [](int zOrder, const Node* other) { return zOrder < other->m_zOrder; });
    m_children.insert(place, std::move(child));
}

Node* Node::findChild(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

void Node::removeFromParent() {
    if (m_parent) m_parent->removeChild(this);
}

void Node::removeChild(Node* child) {
    if (!child || child->m_parent != this) return;
    child->detach();
    // Comes after the exit hooks, so whatever they started is ended as well.
    child->cleanUp();
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(m_children)) removeChild(child);
}

void Node::detach() {
    if (!m_parent) return;
    // Whoever asked may well be one of this node's own methods, or a call-back that goes on to use it.
    autorelease(this);
    // The parent is still set while the exit hooks run. One of them may detach the node itself,
    // hence the second test below.
    exit();
    if (m_parent) std::erase(std::exchange(m_parent, nullptr)->m_children, this);
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (!m_parent) return;
    // Erasing drops the parent's reference, so this one keeps the node alive until it is back in
    // the list.
    RefPtr<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertInOrder(std::move(self));
}

void Node::runAction(const Action& action, int tag) {
    // Stopping only sets a flag. Stopped records stay in the list until this sweep, so the queries
    // below have to test the flag.
    std::erase_if(m_actions, [](const auto& running) { return running->playback.stopped; });
    auto running = shared<ActionPlayer>().play(*this, action, tag);
    m_actions.push_back(std::move(running));
}

void Node::stopActionByTag(int tag) {
    for (const auto& running : m_actions)
        if (running->tag == tag) running->playback.stopped = true;
}

void Node::stopAllActions() {
    for (const auto& running : m_actions) running->playback.stopped = true;
}

bool Node::hasActionWithTag(int tag) const {
    return std::any_of(m_actions.begin(), m_actions.end(),
                       [tag](const auto& running) { return running->tag == tag && !running->playback.stopped; });
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(std::count_if(m_actions.begin(), m_actions.end(),
                                          [](const auto& running) { return !running->playback.stopped; }));
}

void Node::schedule(std::string_view name, std::function<void(float)> step, float interval) {
    m_hasScheduled = true;
    shared<Scheduler>().schedule(this, name, std::move(step), interval);
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> call) {
    m_hasScheduled = true;
    shared<Scheduler>().scheduleOnce(this, name, delay, std::move(call));
}

void Node::unschedule(std::string_view name) {
    shared<Scheduler>().unschedule(this, name);
}

void Node::unscheduleAll() {
    // The flag spares the scheduler a call for nodes that never scheduled anything. Unscheduling
    // by name leaves it set, which costs just one needless call.
    if (std::exchange(m_hasScheduled, false)) shared<Scheduler>().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view name) const {
    return shared<Scheduler>().isScheduled(this, name);
}

void Node::visit(Renderer& renderer, const Transform& parent) {
    if (!m_visible) return;
    const Transform world = parent * nodeToParentTransform();
    std::size_t i = 0;
    // The list is sorted, so one index serves both loops: with z of -1, 0 and 2, the first child
    // is drawn, then this node, then the other two.
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, world);
}

void Node::forEachChild(void (Node::*operation)()) {
    // A hook may add and remove children, so walk a copy and pass over those that have left.
    for (Node* child : std::vector(m_children))
        if (child->m_parent == this) (child->*operation)();
}

void Node::enter() {
    // A root has no parent and may start by itself. Elsewhere a hook may have taken the parent out
    // midway, and then its remaining children must not enter.
    if (m_running || (m_parent && !m_parent->m_running)) return;
    m_running = true;
    m_entryFinished = false;
    onRunningChanged();
    forEachChild(&Node::enter);
    // A child's hook may have taken this node out, in which case it has already had its exit.
    if (m_running) onEnter();
}

void Node::finishEntry() {
    // The flag limits this to once per entry: a node added during a transition finishes at once
    // and is passed over when the scene finishes.
    if (!m_running || std::exchange(m_entryFinished, true)) return;
    forEachChild(&Node::finishEntry);
    if (m_running) onEntryFinished();
}

void Node::exit() {
    // Cleared before the hooks, so a nested exit does nothing and a child added by onExit() does
    // not enter.
    if (!std::exchange(m_running, false)) return;
    onRunningChanged();
    onExit();
    forEachChild(&Node::exit);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children) child->cleanUp();
}

}  // namespace engine
