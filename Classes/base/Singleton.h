// One instance of a plain class for the whole run, made on first use.
#pragma once

template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }
};
