// Wrappers that change the pace of an action without changing where it ends.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Passes the eased progress to the wrapped action.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    // The ends are exact, so an eased move lands precisely where the plain one would.
    void update(float t) override { m_inner->update(t >= 1 ? 1 : t <= 0 ? 0 : ease(t)); }
    ActionInterval* innerAction() const { return m_inner.get(); }

protected:
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> m_inner;
};

// Progress raised to a power: `rate` > 1 starts slowly.
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* inner, float rate);
    float rate() const { return m_rate; }

protected:
    float m_rate = 2;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    EaseIn* clone() const override;
    EaseIn* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    EaseOut* clone() const override;
    EaseOut* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* inner);
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* inner);
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* inner);
    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace engine
