#pragma once

#include <cassert>

/// Base of a class with one live object, reached from anywhere for exactly as long as it exists.
template <class T>
class Singleton {
public:
    static T& Instance() {
        assert(instance);
        return static_cast<T&>(*instance);
    }
    static bool Exists() { return instance != nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        assert(!instance);
        instance = this;
    }
    ~Singleton() { instance = nullptr; }

private:
    static inline Singleton* instance = nullptr;
};
