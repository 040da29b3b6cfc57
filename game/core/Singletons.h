#pragma once
// The four ways a scene controller makes itself reachable as the one instance of its class.
//
//   MSingleton<T>            the game's controllers: the first T created registers; later ones stay
//                            unregistered and silent. Reading Instance before any T exists logs a warning.
//   Singleton<T>             a second live T destroys its own object with a warning; Init hook.
//   SingletonDontDestroy<T>  as Singleton, and the object is marked to survive scene loads.
//   SingletonAutoCreate<T>   as SingletonDontDestroy, and Instance creates a T on "_AutoCreate" when none.
//
// The registered instance is kept as a Ref: once destroyed it reads as none (instead of pointing at freed
// memory), and the next T created registers in its place, as a scene built again expects.
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// Readable class name for log lines: the mangled name with its length prefix removed.
std::string SingletonTypeName(const std::type_info& type);

template <class T>
class MSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_Instance) {
            engine::Log::Warning(
                SingletonTypeName(typeid(T)) +
                " forget addComponent ? /// get _instance before this.awake? /// forge base.awake ? ");
            return nullptr;
        }
        return _Instance.get();
    }
    // The registered instance without the warning, for code that may run before the scene exists.
    static T* InstanceOrNull() { return _Instance.get(); }

    void Awake() override {
        if (!_Instance) _Instance = static_cast<T*>(this);
    }

protected:
    MSingleton() = default;
    MSingleton(const MSingleton& other) : engine::Behaviour(other) {}

private:
    inline static engine::Ref<T> _Instance;
};

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return _instance.get(); }

    void Awake() override {
        T* current = _instance.get();
        if (!current) {
            _instance = static_cast<T*>(this);
            OnRegistered();
            static_cast<T*>(this)->Init();
        } else if (current != this) {
            engine::Log::Warning(current->gameObject()->name() + "already created, destroy this new one!");
            scene().Destroy(gameObject());
        }
    }
    void OnApplicationQuit() override {
        if (_instance.get() == this) {
            scene().Destroy(gameObject());
            _instance.reset();
        }
    }
    virtual void Init() {}

protected:
    Singleton() = default;
    Singleton(const Singleton& other) : engine::Behaviour(other) {}
    virtual void OnRegistered() {}

private:
    inline static engine::Ref<T> _instance;
};

template <class T>
class SingletonDontDestroy : public Singleton<T> {
public:
    bool survivesSceneLoads() const { return survives_; }

protected:
    void OnRegistered() override { survives_ = true; }

private:
    bool survives_ = false;
};

template <class T>
class SingletonAutoCreate : public SingletonDontDestroy<T> {
public:
    // Finds or creates the instance in `scene`.
    static T* Instance(engine::Scene& scene) {
        if (T* existing = SingletonDontDestroy<T>::Instance()) return existing;
        if (T* found = scene.FindObjectOfType<T>(true)) {
            found->Awake();
            if (T* registered = SingletonDontDestroy<T>::Instance()) return registered;
        }
        engine::GameObject* holder = scene.CreateGameObject("_AutoCreate");
        holder->AddComponent<T>();
        return SingletonDontDestroy<T>::Instance();
    }
};
