/// The reference-counted base of everything that the engine shares, and the pointers that own and watch it.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class RefPtr;
template <class T>
class WeakPtr;

/// An object lives for as long as a RefPtr, or the autorelease pool, holds it. One that is a plain member or a
/// shared instance may be held and watched just the same; it ends with its scope.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() const { ++m_references; }
    void release() const {
        if (--m_references == 0) destroy();
    }
    void destroy() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int m_references = 1;
    mutable std::shared_ptr<bool> m_alive;
};

/// Keeps an object alive. Converts to and from a plain pointer, which is how objects are passed around.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->retain();
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }
    ~RefPtr() {
        if (m_counted) m_counted->release();
    }

    /// Builds an object that the returned pointer alone holds.
    template <class... Args>
    static RefPtr make(Args&&... args) {
        RefPtr owner;
        owner.m_object = new T(std::forward<Args>(args)...);
        owner.m_counted = owner.m_object;
        return owner;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Object* m_counted = nullptr;  // The same object; lets a header hold a type it has only declared.
};

/// Watches an object without keeping it alive, and reads as null once the object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : WeakPtr(object, object) {}
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}
    /// Watches something that is not an Object itself (an interface, a member) and ends with `owner`.
    WeakPtr(T* part, const Object* owner) : m_object(part), m_alive(part && owner ? owner->aliveFlag() : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

/// Holds the object until the end of the frame.
void autorelease(RefPtr<Object> object);

/// Lets go of everything autoreleased. The director does this after each step.
void drainAutoreleasePool();

/// A new autoreleased object: it lives until the end of the frame, and longer if somebody keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    RefPtr<T> object = RefPtr<T>::make(std::forward<Args>(args)...);
    autorelease(object.get());
    return object.get();
}

/// A new autoreleased object on which `init(args...)` has run, or null when that failed.
template <class T, class... Args>
T* makeInitialised(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
