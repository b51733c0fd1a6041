// Intrusive reference counting for every engine object.
//
// An object starts with one reference that belongs to the frame's pool (see `create`); parents,
// caches and `RefPtr` add their own. When the pool is drained at the end of a frame, an object
// that nobody else took dies. `WeakRef` observes an object without keeping it alive, which is how
// schedules, actions, touches and callbacks avoid running on a dead target.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Ref;

namespace detail {
// Shared between an object and its weak references; outlives the object.
struct WeakBlock {
    Ref* object = nullptr;
};
}  // namespace detail

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_refCount; }
    void release();
    // Hands the caller's reference to the current frame's pool.
    Ref* autorelease();
    int referenceCount() const { return m_refCount; }

    // Every live engine object gets a distinct, never reused number (handy for logs and tests).
    uint64_t objectId() const { return m_objectId; }
    static int liveObjects();

private:
    template <class T>
    friend class WeakRef;
    std::shared_ptr<detail::WeakBlock> weakBlock();

    int m_refCount = 1;
    uint64_t m_objectId = nextId();
    std::shared_ptr<detail::WeakBlock> m_weak;
    static uint64_t nextId();
};

// Owning pointer: holds one reference for as long as it points at the object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_p(p) {
        if (m_p) m_p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }
    void reset() {
        if (T* p = std::exchange(m_p, nullptr)) p->release();
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const RefPtr& o) const { return m_p == o.m_p; }
    bool operator==(const T* p) const { return m_p == p; }

private:
    T* m_p = nullptr;
};

// Non-owning pointer that reads as null once the object has died.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* p) {
        if (p) m_block = static_cast<Ref*>(p)->weakBlock();
    }
    T* get() const { return m_block && m_block->object ? static_cast<T*>(m_block->object) : nullptr; }
    // A strong reference for the length of a call, so the target cannot die under it.
    RefPtr<T> lock() const { return RefPtr<T>(get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::shared_ptr<detail::WeakBlock> m_block;
};

// Objects autoreleased during a frame; drained once a frame by the director.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object) { m_objects.push_back(object); }
    // Releases every pooled reference, including ones added while draining.
    void drain();
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

// The one two-step construction: a constructor that only sets fields, then `init`, which may
// fail. Returns the object owned by the frame's pool, or null when `init` returned false.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Declares `static T* create(args...)` forwarding to `init(args...)`. T names a type, which
// cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ENGINE_CREATE_FUNC(T)                                    \
    template <class... Args>                                     \
    static T* create(Args&&... args) {                           \
        return ::engine::create<T>(std::forward<Args>(args)...); \
    }
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace engine
