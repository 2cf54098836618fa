#pragma once

/// The base of the engine's systems, of which there is one each while an `Engine` lives.
template <class T>
class Sole {
public:
    static T& Get() { return *static_cast<T*>(s_instance); }

    Sole(const Sole&) = delete;
    Sole& operator=(const Sole&) = delete;

protected:
    Sole() { s_instance = this; }
    ~Sole() { s_instance = nullptr; }

private:
    static inline Sole* s_instance = nullptr;
};
