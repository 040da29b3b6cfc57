#include "engine/core/Scene.h"

#include "engine/core/Check.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene::Scene(uint64_t seed, Kind kind)
    : kind_(kind), random_(seed), physics_(std::make_unique<PhysicsWorld>(*this)) {
    running_.reserve(256);
    pendingStart_.reserve(256);
    pendingDestroy_.reserve(64);
}

Scene::~Scene() {
    // Disable and destroy everything while the scene is still whole, then free it.
    // Refs, because an OnDestroy may take another root with it.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : RootObjects()) roots.emplace_back(root);
    for (const Ref<GameObject>& root : roots) {
        if (root) DestroyNow(*root);
    }
    tearingDown_ = true;
    objects_.clear();
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

GameObject* Scene::CopyTree(const GameObject& original, Transform* parent, CloneMap& map,
                            std::vector<GameObject*>& created) {
    objects_.push_back(std::make_unique<GameObject>(*this, original.name()));
    GameObject* copy = objects_.back().get();
    created.push_back(copy);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    map.Add(&original, copy);
    // The transform is component 0 of both; copy its pose, then the other components in order.
    const Transform& from = *original.transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from.localPosition());
    to->SetLocalRotation(from.localRotation());
    to->SetLocalScale(from.localScale());
    map.Add(&from, to);
    if (parent) {
        to->parent_ = parent;
        ++to->changes_;
        parent->children_.push_back(to);
    }
    for (size_t i = 1; i < original.components_.size(); ++i) {
        std::unique_ptr<Component> c = original.components_[i]->Clone();
        map.Add(original.components_[i].get(), c.get());
        c->gameObject_ = copy;
        copy->components_.push_back(std::move(c));
    }
    for (Transform* child : from.children()) CopyTree(*child->gameObject(), to, map, created);
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent, bool keepWorld) {
    const CopyHook& hook = original.scene().copyHook_;
    CloneMap map;
    std::vector<GameObject*> created;
    GameObject* copy = CopyTree(original, nullptr, map, created);
    for (GameObject* o : created) {
        for (auto& c : o->components_) {
            c->RemapReferences(map);
            if (hook) hook(*c, map);
        }
    }
    if (parent) {
        // The pose is settled before SetParent wakes the copy, so Awake already sees where it stands.
        if (keepWorld) {
            const Transform& from = *original.transform();
            copy->transform()->SetLocalPosition(from.position());
            copy->transform()->SetLocalRotation(from.rotation());
            copy->transform()->SetLocalScale(from.lossyScale());
        }
        copy->transform()->SetParent(parent, keepWorld);
    }
    // SetParent refreshed activation when there was a parent; a root copy needs it done here.
    if (!parent) copy->RefreshActivation();
    return copy;
}

void Scene::Destroy(GameObject* object) {
    if (!object || !object->IsAlive() || object->destroying_) return;
    object->destroying_ = true;
    pendingDestroy_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive() || dynamic_cast<Transform*>(component)) return;
    pendingComponentDestroy_.emplace_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyNow(*object);
}

void Scene::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (Transform* child : root.transform()->children()) CollectSubtree(*child->gameObject(), out);
}

void Scene::DestroyNow(GameObject& object) {
    std::vector<GameObject*> doomed;
    CollectSubtree(object, doomed);
    for (GameObject* o : doomed) {
        o->destroying_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto* b = o->components_[i]->AsBehaviour();
            if (!b) continue;
            if (b->running_) {
                b->running_ = false;
                RemoveRunning(*b);
                if (RunsCallbacks()) b->OnDisable();
            }
            if (b->awoken_ && RunsCallbacks()) b->OnDestroy();
            scheduler_.Forget(*b);
        }
    }
    object.transform()->Detach();
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) c->MarkDestroyed();
        o->MarkDestroyed();
    }
    // Free them; other objects of the list keep their order.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); }),
                   objects_.end());
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroying_ || !o->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) {
            if (o->name() == nameOrPath) return o.get();
        } else if (!o->transform()->parent() && o->name() == first) {
            Transform* t = o->transform()->Find(nameOrPath.substr(slash + 1));
            if (t && !t->gameObject()->destroying_ && t->gameObject()->activeInHierarchy()) {
                return t->gameObject();
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    RootObjects(roots);
    return roots;
}

void Scene::RootObjects(std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& o : objects_) {
        if (!o->transform()->parent() && o->IsAlive()) out.push_back(o.get());
    }
}

// A behaviour switched off and on again within one frame (a pooled object returned and handed out at
// once) takes back its own slot, so it keeps its place in the frame and is never updated twice.
void Scene::AddRunning(Behaviour& b) {
    const size_t slot = static_cast<size_t>(b.activeIndex_);
    if (b.activeIndex_ >= 0 && b.slotGeneration_ == runningGeneration_ && slot < running_.size() &&
        !running_[slot]) {
        running_[slot] = &b;
    } else {
        b.activeIndex_ = static_cast<int>(running_.size());
        b.slotGeneration_ = runningGeneration_;
        running_.push_back(&b);
    }
    if (!b.started_) {
        b.pendingStartIndex_ = static_cast<int>(pendingStart_.size());
        pendingStart_.push_back(&b);
    }
}

void Scene::RemoveRunning(Behaviour& b) {
    const size_t slot = static_cast<size_t>(b.activeIndex_);
    if (b.activeIndex_ >= 0 && slot < running_.size() && running_[slot] == &b) {
        running_[slot] = nullptr;
        runningHoles_ = true;
    }
    // The behaviour remembers its place in the start list, so leaving it costs nothing however many wait
    // (a pool preloading hundreds of pieces switches each one on and off before any has started). The
    // slot is checked, since the list is cleared after every start pass and the index may be stale.
    const size_t pending = static_cast<size_t>(b.pendingStartIndex_);
    if (b.pendingStartIndex_ >= 0 && pending < pendingStart_.size() && pendingStart_[pending] == &b) {
        pendingStart_[pending] = nullptr;
    }
    b.pendingStartIndex_ = -1;
}

int Scene::RunningBehaviours() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](Behaviour* b) { return b; }));
}

void Scene::RunStarts() {
    // Start may enable further behaviours; they start in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        if (!b || b->started_ || !b->running_) continue;
        b->started_ = true;
        b->Start();
    }
    pendingStart_.clear();
}

void Scene::RunFixedStep() {
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.time = time_.fixedTime;
    for (size_t i = 0; i < running_.size(); ++i) {
        Behaviour* b = running_[i];
        if (b && b->started_ && !b->Lacks(Behaviour::kLacksFixedUpdate)) b->FixedUpdate();
    }
    physics_->Step(time_.fixedDeltaTime);
    scheduler_.RunFixedStep(time_);
    time_.inFixedStep = false;
}

void Scene::RunFrame(float deltaSeconds) {
    ENGINE_CHECK(kind_ == Kind::Running, "running a frame of an asset scene (its objects never run)");
    ENGINE_CHECK(!inFrame_, "Scene::RunFrame called from inside frame " + std::to_string(time_.frameCount));
    ENGINE_CHECK(!tearingDown_, "running a frame of a scene that is being torn down");
    if (inFrame_) return;
    inFrame_ = true;
    const float real = std::max(deltaSeconds, 0.0f);
    const float unscaled = std::min(real, time_.maximumDeltaTime);
    const float scaled = unscaled * time_.timeScale;
    time_.frameCount++;
    clocks_.real += real;
    clocks_.unscaled += unscaled;
    time_.realtimeSinceStartup = static_cast<float>(clocks_.real);
    time_.unscaledTime = static_cast<float>(clocks_.unscaled);
    time_.unscaledDeltaTime = unscaled;
    const double frameTime = clocks_.game + scaled;

    RunStarts();
    // Fixed steps catch game time up with the frame. The clocks add up in double: summed in float, the
    // steps drift against the frames within seconds (a step lost every ten seconds at 60 Hz). The
    // epsilon only absorbs the rounding of 1/60 and 0.02 to float.
    if (time_.fixedDeltaTime > 0.0f) {
        while (clocks_.fixed + time_.fixedDeltaTime <= frameTime + 1e-6) {
            clocks_.fixed += time_.fixedDeltaTime;
            time_.fixedTime = static_cast<float>(clocks_.fixed);
            RunFixedStep();
            RunStarts();
        }
    }
    clocks_.game = frameTime;
    time_.time = static_cast<float>(clocks_.game);
    time_.deltaTime = scaled;

    for (size_t i = 0; i < running_.size(); ++i) {
        Behaviour* b = running_[i];
        if (b && b->started_ && !b->Lacks(Behaviour::kLacksUpdate)) b->Update();
    }
    scheduler_.RunFrame(time_);
    for (size_t i = 0; i < running_.size(); ++i) {
        Behaviour* b = running_[i];
        if (b && b->started_ && !b->Lacks(Behaviour::kLacksLateUpdate)) b->LateUpdate();
    }
    EndFrame();
    inFrame_ = false;
}

void Scene::EndFrame() {
    for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i) {
        Component* c = pendingComponentDestroy_[i].get();
        if (!c || !c->gameObject()) continue;
        GameObject* owner = c->gameObject();
        if (auto* b = c->AsBehaviour()) {
            if (b->running_) {
                b->running_ = false;
                RemoveRunning(*b);
                b->OnDisable();
            }
            if (b->awoken_) b->OnDestroy();
            scheduler_.Forget(*b);
        }
        auto& list = owner->components_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                   list.end());
    }
    pendingComponentDestroy_.clear();
    // In the order asked. Destroying may queue more (OnDestroy calling Destroy): they join the end of
    // the queue. An object whose ancestor went first reads as empty.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        if (GameObject* o = pendingDestroy_[i].get()) DestroyNow(*o);
    }
    pendingDestroy_.clear();
    // Compact the running list, keeping order; slots handed out before this are no longer valid. A list
    // without an emptied slot is left as it is (most frames of play switch nothing off), so its slots hold.
    if (!runningHoles_) return;
    runningHoles_ = false;
    ++runningGeneration_;
    size_t w = 0;
    for (size_t r = 0; r < running_.size(); ++r) {
        if (!running_[r]) continue;
        running_[w] = running_[r];
        running_[w]->activeIndex_ = static_cast<int>(w);
        running_[w]->slotGeneration_ = runningGeneration_;
        ++w;
    }
    running_.resize(w);
}

void Scene::Quit() {
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]) running_[i]->OnApplicationQuit();
    }
}

}  // namespace engine
