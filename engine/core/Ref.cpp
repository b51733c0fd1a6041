/*
 * Implements the counting, weak blocks and pool behind engine objects.
 */
#include "engine/core/Ref.h"

#include <cassert>

namespace engine {

namespace {
int g_liveObjects = 0;
}

uint64_t Ref::nextId() {
    static uint64_t next = 1;
    // Counted here because each object's id initialiser calls this once; the destructor takes it
    // back.
    ++g_liveObjects;
    return next++;
}

int Ref::liveObjects() {
    return g_liveObjects;
}

Ref::~Ref() {
    // Weak references share this block, so clearing it makes them all read null.
    if (m_weak) m_weak->object = nullptr;
    --g_liveObjects;
}

void Ref::release() {
    assert(m_refCount > 0);
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

std::shared_ptr<detail::WeakBlock> Ref::weakBlock() {
    // Made on first request, so objects never observed weakly allocate no block.
    if (!m_weak) {
        m_weak = std::make_shared<detail::WeakBlock>();
        m_weak->object = this;
    }
    return m_weak;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: keep going until empty.
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        // A release may add to m_objects, which would invalidate a loop over it.
        batch.swap(m_objects);
        for (Ref* object : batch) object->release();
    }
}

}  // namespace engine
