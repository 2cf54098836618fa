#pragma once

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/names.h"
#include "platform/scene/world.h"

/// The base of a service that lives from its first use to the end of the run. A service that overrides
/// `OnDestroy` calls this one too.
template <class T>
class Singleton : public Component {
public:
    /// The scene's instance, or a new one that outlives scene loads. Null once an instance has been destroyed.
    static T* Instance() {
        if (applicationIsQuitting) {
            Log::Warning(fmt::format(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                TypeName<T>()));
            return nullptr;
        }
        if (!instance) FindOrCreate();
        return instance;
    }

protected:
    void OnDestroy() override { applicationIsQuitting = &World::Root(); }

private:
    static void FindOrCreate() {
        const std::vector<T*> found = World::FindAll<T>();
        if (found.empty()) {
            Object& object = World::Root().AddChild(fmt::format("(singleton) {}", TypeName<T>()));
            object.KeepAcrossScenes();
            instance = &object.Add<T>();
            Log::Info(
                fmt::format("[Singleton] An instance of {} is needed, so '{}' was created to survive scene loads.",
                            TypeName<T>(), object.Name()));
            return;
        }
        instance = found.front();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else {
            Log::Info("[Singleton] Using instance already created: " + instance->Owner().Name());
        }
    }

    static inline Handle<T> instance;
    /// The world in which the service ended, so that the flag lasts exactly as long as that run does.
    static inline Handle<Object> applicationIsQuitting;
};
