/*
 * Keeps one game world: its objects, their components, and the services that a frame uses. Frame
 * sets the order of everything: input, fixed steps, starts, updates, routines, triggers, late
 * updates, drawing, then destroys and scene loads. Creating and destroying are both deferred where
 * they must be: a batch holds back Awake until a tree is whole, and Destroy only marks and queues
 * until the frame's end. Objects and components sit in vectors by creation order, and a destroyed
 * one leaves a null so that stored indexes and walks under way stay valid until CompactLists
 * closes the gaps. The fixed, update and late lists hold just the components that want that
 * callback, in the same creation order.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_backend.h"
#include "platform/clock/clock.h"
#include "platform/input/input.h"
#include "platform/input/input_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/random/random.h"
#include "platform/render/render_backend.h"
#include "platform/time/frame_time.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "platform/ui/keyboard_focus.h"

namespace platform {
World::World() : World(Options{}) {}

World::World(const Options& options) : screenWidth_(options.screenWidth), screenHeight_(options.screenHeight) {
    // The world that was current until now is kept so that the destructor can put it back: a world
    // made inside the life of another hides it only for a while.
    previous_ = current_;
    current_ = this;
    // The time values go back to their defaults before fixedStep_ is read from them; frame count
    // and game time start afresh with each world.
    Time::State() = Time::Values{};
    fixedStep_ = Time::State().fixedDeltaTime;
    tweens_ = std::make_unique<TweenService>();
    prefs_ = std::make_unique<PrefsStore>(options.prefsPath);
    clock_ = std::make_unique<Clock>(Clock::Real());
    random_ = std::make_unique<Random>(options.seed);
    render_ = std::make_unique<HeadlessRenderer>();
    audio_ = std::make_unique<HeadlessAudio>();
    inputBackend_ = std::make_unique<HeadlessInput>();
    input_ = std::make_unique<Input>();
    focus_ = std::make_unique<KeyboardFocus>(*this);
}

World::~World() {
    // Routines and tweens hold handles into objects: end them before the objects go.
    scheduler_.Clear();
    tweens_.reset();
    focus_.reset();
    // Frees the objects without delivering OnDisable or OnDestroy from here; Quit is the path that
    // calls those before the world goes.
    objects_.clear();
    // If another world has become current since, it stays so.
    if (current_ == this) current_ = previous_;
}

void World::NoWorld() { throw std::logic_error("no game world on this thread"); }

void World::SetPrefs(std::unique_ptr<PrefsStore> prefs) { prefs_ = std::move(prefs); }
void World::SetClock(std::unique_ptr<Clock> clock) {
    // What rests until the old clock leaves a span looks again at the new one.
    if (clock_) clock_->WakeAll();
    // The old clock ends with this assignment, so its sleepers had to be woken before it.
    clock_ = std::move(clock);
}
void World::SetRenderBackend(std::unique_ptr<RenderBackend> b) { render_ = std::move(b); }
void World::SetAudioBackend(std::unique_ptr<AudioBackend> b) { audio_ = std::move(b); }

void World::SetAudioMix(const AudioMix& mix) {
    if (mix == mix_) return;
    // Stored before the sources are told: ApplyMix takes no argument, so a source that asks the
    // world must already find the new mix.
    mix_ = mix;
    for (AudioSource* source : FindObjectsOfType<AudioSource>(true)) source->ApplyMix();
}
void World::SetInputBackend(std::unique_ptr<InputBackend> b) { inputBackend_ = std::move(b); }
// Both sides are held to at least 1, so a window reported as 0 by 0 counts as 1 by 1 and a
// division by the size has no zero to meet.
void World::SetScreenSize(int w, int h) {
    screenWidth_ = std::max(1, w);
    screenHeight_ = std::max(1, h);
}

void World::ReportError(const Component* c, const char* what, const char* message) {
    Log::Error(std::string(what) + " of " + (c ? c->Describe() : std::string("a destroyed component")) + ": " + message);
}

// ---- objects ---------------------------------------------------------------

int World::currentSceneForNewObjects() const {
    // While a scene is being built its id wins, even if another scene is the active one; 0 means
    // that no build is under way.
    if (scenes_.buildingSceneId()) return scenes_.buildingSceneId();
    return scenes_.GetActiveScene().id;
}

// The object takes its place in objects_ before its transform is added, and the parent comes last
// because it needs that transform. worldIndex_ must be the object's own slot: DestroyNow empties
// the slot by that number.
GameObject* World::CreateGameObject(const std::string& name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* go = owned.get();
    go->sceneId_ = currentSceneForNewObjects();
    go->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    go->AddComponent<Transform>();
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

// Position and angles are in world space: they are set after the parent is, so the transform
// converts them. Under an unscaled, unturned root at x = 10, a position of x = 12 is stored as a
// local x of 2.
GameObject* World::Instantiate(const Template& t, const Vector3& position, const Vector3& euler, Transform* parent) {
    return BuildFromTemplate(t, parent, [&](GameObject* go) {
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
    });
}

// Nothing is placed here, so the tree keeps the local position, angles and scale its builder gave
// it, now read relative to the parent.
GameObject* World::Instantiate(const Template& t, Transform* parent) {
    return BuildFromTemplate(t, parent, [](GameObject*) {});
}

// Returns null for an unset template and for a build that throws a standard exception; both are
// logged. After such a throw the batch is still closed, or no later component would ever wake.
GameObject* World::BuildFromTemplate(const Template& t, Transform* parent, const std::function<void(GameObject*)>& place) {
    if (!t) {
        Log::Error("cannot instantiate an unset template");
        return nullptr;
    }
    // The tree wakes only once it is whole and placed.
    BeginBatch();
    GameObject* go = nullptr;
    try {
        go = t.build();
    } catch (const std::exception& e) {
        Log::Error("template '" + t.name + "' failed to build: " + e.what());
    }
    if (go) {
        // The local values are kept, not the world position; `place` then overrides them if the
        // caller gave a position.
        if (parent) go->transform()->SetParent(parent, false);
        place(go);
    }
    EndBatch();
    return go;
}

void World::BeginBatch() { ++batchDepth_; }

// Batches nest, and only the outermost one wakes its components. A template instantiated inside a
// scene build takes the depth from 1 to 2 and back to 1, which returns here; the scene's own end
// reaches 0 and wakes both. A call without an open batch does nothing.
void World::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Taken out before the walk, because an Awake may open another batch and fill pendingAwake_
    // again. A component on an inactive object is let go here without Awake; it gets it from the
    // first OnActivated that follows.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (Component* c : pending)
        if (c && !c->IsDestroying() && c->gameObject()->activeInHierarchy()) OnActivated(c);
}

void World::RegisterComponent(Component* c) {
    // RunStarts compares this with the current frame, so that Start comes in a later frame than
    // the creation.
    c->createdFrame_ = Time::frameCount();
    // Serves twice: as the component's slot in components_ and as its age, by which PlaceFor
    // orders the callback lists.
    c->listIndex_ = components_.size();
    components_.push_back(c);
    // The mask leaves a transform nothing but its kOff bit beside awoken and started, and the
    // early return keeps it out of the callback lists and the waiting lists.
    if (dynamic_cast<Transform*>(c)) {
        // Transforms have no behaviour.
        c->flags_ = (c->flags_ & Component::kOff) | Component::kAwoken | Component::kStarted;
        return;
    }
    // The newest component has the highest listIndex_, so adding it at the end keeps each list in
    // creation order. A walk under way fixed its end beforehand and does not reach it this frame.
    for (CallbackList* list : {&fixedList_, &updateList_, &lateList_})
        if (c->flags_ & list->wants) {
            list->entries.push_back(c);
            c->listed_ |= list->bit;
        }
    if (batchDepth_ > 0)
        pendingAwake_.push_back(c);
    else if (c->gameObject()->activeInHierarchy())
        OnActivated(c);
}

// Runs whenever a component becomes active. Awake happens once in its life, OnEnable each time,
// and Start is queued until it has run.
void World::OnActivated(Component* c) {
    Rejoin(c);
    if (batchDepth_ > 0 && !(c->flags_ & Component::kAwoken)) {
        // Still being built: it wakes when the batch closes.
        if (std::find(pendingAwake_.begin(), pendingAwake_.end(), c) == pendingAwake_.end()) pendingAwake_.push_back(c);
        return;
    }
    if (!(c->flags_ & Component::kAwoken)) {
        // Set before the call, so an Awake that switches its own object off and on does not run a
        // second time.
        c->flags_ |= Component::kAwoken;
        Guard(c, "Awake", [&] { c->Awake(); });
    }
    // Awake may have destroyed, disabled or deactivated the component, so its state is read again
    // before OnEnable.
    if (c->IsDestroying() || !c->enabled() || !c->gameObject()->activeInHierarchy()) return;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    // Being enabled twice before its Start queues a component twice; RunStarts passes over the
    // second copy by its kStarted flag.
    if (!(c->flags_ & Component::kStarted)) pendingStart_.push_back(c);
}

// A component that never woke had no OnEnable, so it gets no OnDisable either. It is not taken out
// of the callback lists here: the next walk finds it inactive and drops it.
void World::OnDeactivated(Component* c) {
    if (!(c->flags_ & Component::kAwoken)) return;
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

// Marks the target and queues it; ProcessDestroys does the work. Until then the pointer stays
// valid, while lookups and callbacks that test the mark already pass over the target.
void World::Destroy(Object* target, float delay) {
    if (!target) return;
    auto* go = dynamic_cast<GameObject*>(target);
    auto* comp = go ? nullptr : dynamic_cast<Component*>(target);
    if (delay > 0) {
        // Kept as handles, because the target may be destroyed by other means during the delay;
        // its entry then reads as empty and is discarded.
        delayedDestroys_.push_back({Ref<GameObject>(go), Ref<Component>(comp), Time::time() + delay});
        destroysPending_ = true;
        return;
    }
    if (go) {
        // A second request finds the mark and returns, so an object is in the queue at most once.
        if (go->destroying_) return;
        go->destroying_ = true;
        destroyQueue_.push_back(go);
        destroysPending_ = true;
    } else if (comp) {
        if (comp->IsDestroying()) return;
        if (dynamic_cast<Transform*>(comp)) {
            Log::Error("a transform cannot be destroyed on its own; destroy '" + comp->name() + "' instead");
            return;
        }
        comp->flags_ |= Component::kDestroying;
        comp->gameObject()->ForgetFound();
        componentDestroyQueue_.push_back(comp);
        destroysPending_ = true;
    }
}

// Marks the root, whichever object of the tree was given: UnloadSceneObjects compares scene ids on
// roots only, so this one mark spares the whole tree.
void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->parentObject()) go = go->parentObject();
    go->sceneId_ = -1;
}

// Delivers the last callbacks and removes the component from the lists that hold it by raw
// pointer. It does not free it: that is left to the caller, which still holds the owning pointer.
void World::DestroyComponentNow(Component* c) {
    c->flags_ |= Component::kDestroying;
    c->gameObject()->ForgetFound();
    // OnDisable goes only to a component that is in effect enabled now, so that it pairs with an
    // earlier OnEnable.
    if (c->enabled() && c->gameObject()->activeInHierarchy() && (c->flags_ & Component::kAwoken))
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    if (c->flags_ & Component::kAwoken) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    // Comes after OnDisable and OnDestroy, so that calls or routines which those two started are
    // ended as well.
    scheduler_.CancelInvoke(c, nullptr);
    scheduler_.StopAll(c);
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
    pendingAwake_.erase(std::remove(pendingAwake_.begin(), pendingAwake_.end(), c), pendingAwake_.end());
    componentDestroyQueue_.erase(std::remove(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), c),
                                 componentDestroyQueue_.end());
    // Emptied rather than erased: erasing would shift the later components and make their
    // listIndex_ wrong.
    components_[c->listIndex_] = nullptr;
    ++nullComponents_;
    compactDue_ = true;
    // Here too the entry is only emptied; the next walk of the list sees the gap and closes it at
    // its end.
    for (CallbackList* list : {&fixedList_, &updateList_, &lateList_})
        if (c->listed_ & list->bit)
            if (auto it = std::find(list->entries.begin(), list->entries.end(), c); it != list->entries.end()) *it = nullptr;
}

// Ends a whole tree at once, children before their parent, so an OnDestroy can still reach the
// objects above it.
void World::DestroyNow(GameObject* go) {
    go->destroying_ = true;
    // A copy, since each child erases itself from this object's children while it is destroyed.
    auto kids = go->transform_->children();
    for (Transform* child : kids) DestroyNow(child->gameObject());
    for (auto& c : go->components_) DestroyComponentNow(c.get());
    if (Transform* p = go->transform_->parent()) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_), siblings.end());
    }
    go->transform_->parent_ = nullptr;
    // An object can be queued and also be destroyed as the child of another. Without this line the
    // queue would keep a pointer to freed memory; ProcessDestroys also counts on it to take the
    // front object out.
    destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), go), destroyQueue_.end());
    // Must come before the object is freed, as it reads the object's tag to find the right list.
    Untag(go);
    size_t index = go->worldIndex_;
    objects_[index].reset();
    ++nullObjects_;
    compactDue_ = true;
}

void World::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        // A delayed destroy is due up to 1e-5 seconds early, so that rounding in the summed time
        // does not cost a frame: one due at 2.0 goes when the time reads 1.999995.
        const double now = Time::time();
        for (size_t i = 0; i < delayedDestroys_.size();) {
            auto& d = delayedDestroys_[i];
            if (!d.go && !d.component) {
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            } else if (d.due <= now + 1e-5) {
                // The target is read before the erase, because `d` refers into the vector that the
                // erase shifts.
                Object* target = d.go ? static_cast<Object*>(d.go.get()) : d.component.get();
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
                // With no delay this only queues the target, and the loop below ends it in the
                // same call.
                Destroy(target, 0);
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more: keep going until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Components go before objects, so the object that owns each one is still there to be
        // asked and to free it.
        while (!componentDestroyQueue_.empty()) {
            Component* c = componentDestroyQueue_.back();
            componentDestroyQueue_.pop_back();
            GameObject* go = c->gameObject();
            DestroyComponentNow(c);
            auto& list = go->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }), list.end());
            go->ForgetFound();
        }
        if (!destroyQueue_.empty()) {
            // Not popped here: DestroyNow removes it from the queue, along with any queued
            // children.
            GameObject* go = destroyQueue_.front();
            DestroyNow(go);
        }
    }
    // Delayed destroys keep the flag up, so that each frame looks at them until they are due.
    destroysPending_ = !delayedDestroys_.empty();
}

// Ends the scene's roots at once, without the queue, and their children go with them. The walk is
// by index and reads the size anew each time, because an OnDestroy may create objects and make the
// vector grow.
void World::UnloadSceneObjects(int sceneId) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && go->sceneId_ == sceneId && !go->parentObject()) DestroyNow(go);
    }
}

// A builder that throws a standard exception is logged, and what it had made by then still wakes
// when the batch closes.
void World::BuildScene(int, const std::function<void()>& builder) {
    BeginBatch();
    try {
        builder();
    } catch (const std::exception& e) {
        Log::Error(std::string("scene failed to build: ") + e.what());
    }
    EndBatch();
}

void World::CompactLists() {
    // Only a destroy makes the lists sparser: until the next one they stay as they are.
    compactDue_ = false;
    // Closing the gaps costs a full pass, so it waits for more than 64 of them that also make up
    // over half of the list. With 100 gaps, a list of 150 shrinks to 50, while one of 300 stays as
    // it is.
    if (nullComponents_ > 64 && nullComponents_ * 2 > components_.size()) {
        size_t j = 0;
        for (Component* c : components_)
            if (c) {
                // The components keep their order and only the numbers close up, so comparing two
                // listIndex_ values still tells which component is older.
                c->listIndex_ = j;
                components_[j++] = c;
            }
        components_.resize(j);
        nullComponents_ = 0;
    }
    if (nullObjects_ > 64 && nullObjects_ * 2 > objects_.size()) {
        size_t j = 0;
        for (auto& go : objects_)
            if (go) {
                // Written while `go` still owns the object, as the move below empties it when the
                // slots differ. The order is kept, so the lists in tagged_ remain sorted.
                go->worldIndex_ = j;
                objects_[j++] = std::move(go);
            }
        objects_.resize(j);
        nullObjects_ = 0;
    }
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (go) out.push_back(go.get());
    return out;
}

// An object marked by Destroy still counts until ProcessDestroys has emptied its slot.
size_t World::ObjectCount() const { return objects_.size() - nullObjects_; }

// Goes through the objects in creation order, so of several with the same name the oldest active
// one is returned.
GameObject* World::Find(const std::string& name) const {
    for (auto& go : objects_)
        if (go && !go->destroying_ && go->activeInHierarchy_ && go->name_ == name) return go.get();
    return nullptr;
}

GameObject* World::FindIncludingInactive(const std::string& name) const {
    for (auto& go : objects_)
        if (go && !go->destroying_ && go->name_ == name) return go.get();
    return nullptr;
}

namespace {
const std::string kUntagged = "Untagged";
}  // namespace

// Objects with the default tag are in no list; searches for that tag walk objects_ instead.
void World::Tag(GameObject* go) {
    if (go->tag_ == kUntagged) return;
    // Creation order is the order of the objects' places in objects_.
    auto& list = tagged_[go->tag_];
    // An object tagged late still goes in by age: with places 3 and 9 in the list, one at place 5
    // lands between them. FindWithTag therefore returns the oldest match.
    auto at = std::lower_bound(list.begin(), list.end(), go,
                               [](const GameObject* a, const GameObject* b) { return a->worldIndex_ < b->worldIndex_; });
    list.insert(at, go);
}

// Finds the list by the tag the object has now, so it has to run before that tag is changed.
void World::Untag(GameObject* go) {
    if (go->tag_ == kUntagged) return;
    auto it = tagged_.find(go->tag_);
    if (it == tagged_.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), go), list.end());
}

GameObject* World::FindWithTag(const std::string& tag) const {
    if (tag == kUntagged) {
        for (auto& go : objects_)
            if (go && !go->destroying_ && go->activeInHierarchy_ && go->tag_ == tag) return go.get();
        return nullptr;
    }
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return nullptr;
    for (GameObject* go : it->second)
        if (!go->destroying_ && go->activeInHierarchy_) return go;
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    if (tag == kUntagged) {
        for (auto& go : objects_)
            if (go && !go->destroying_ && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
        return out;
    }
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return out;
    for (GameObject* go : it->second)
        if (!go->destroying_ && go->activeInHierarchy_) out.push_back(go);
    return out;
}

// ---- cameras, picking and contacts -------------------------------------------

void World::RegisterCollider(BoxCollider* c) { colliders_.push_back(c); }

void World::UnregisterCollider(BoxCollider* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

std::vector<Camera*> World::Cameras() const {
    auto cams = FindObjectsOfType<Camera>();
    cams.erase(std::remove_if(cams.begin(), cams.end(), [](Camera* c) { return !c->enabled(); }), cams.end());
    // The highest depth comes first, so searches ask the topmost camera first. The sort is stable:
    // cameras of equal depth stay in the order they were found.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    return cams;
}

// Returns the collider under a screen point as seen by the topmost camera that has one there. A
// camera that finds nothing lets the next one try.
BoxCollider* World::PickCollider(float sx, float sy) const {
    for (Camera* cam : Cameras()) {
        if (!cam->ScreenPointInView(sx, sy)) continue;
        Vector3 p = cam->ScreenToWorldPoint({sx, sy, 0});
        float camZ = cam->transform()->position().z;
        BoxCollider* best = nullptr;
        float bestZ = 0;
        for (BoxCollider* c : colliders_) {
            if (!c->isActiveAndEnabled() || c->IsDestroying() || !cam->Shows(c->gameObject()->layer())) continue;
            if (!c->ContainsWorldPoint(p.x, p.y)) continue;
            float z = c->WorldBox().z;
            if (z < camZ) continue;
            // The smallest z that is not behind the camera wins, and of equal ones the later
            // registered: with z of 5, 3 and 3 in that order, the third is picked.
            if (!best || z <= bestZ) {
                best = c;
                bestZ = z;
            }
        }
        if (best) return best;
    }
    return nullptr;
}

// Leaves `world` as it was when no camera that shows the layer has the point in view.
bool World::ScreenToWorld(float sx, float sy, int layer, Vector3& world) const {
    for (Camera* cam : Cameras()) {
        if (!cam->Shows(layer) || !cam->ScreenPointInView(sx, sy)) continue;
        world = cam->ScreenToWorldPoint({sx, sy, 0});
        return true;
    }
    return false;
}

// Gives the screen point of the collider's centre and the camera that sees it, or null if a press
// there would not reach it. sx and sy are written only on success.
const Camera* World::PressPoint(const BoxCollider& c, float& sx, float& sy) const {
    if (!c.isActiveAndEnabled() || c.IsDestroying()) return nullptr;
    const BoxCollider::Box b = c.WorldBox();
    for (Camera* cam : Cameras()) {
        if (!cam->Shows(c.gameObject()->layer())) continue;
        const Vector3 v = cam->WorldToViewportPoint({b.cx, b.cy, b.z});
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1 || v.z < 0) continue;
        const Vector3 s = cam->WorldToScreenPoint({b.cx, b.cy, b.z});
        // Another collider lies over the centre in this picture, and no further camera is tried.
        if (PickCollider(s.x, s.y) != &c) return nullptr;
        sx = s.x;
        sy = s.y;
        return cam;
    }
    return nullptr;
}

void World::Deliver(BoxCollider* col, void (Component::*fn)(), const char* what) {
    if (!col || !col->gameObject()) return;
    // Copied first, because a handler may add components and make the object's own vector move.
    std::vector<Component*> list;
    for (auto& c : col->gameObject()->components()) list.push_back(c.get());
    for (Component* c : list)
        if (c->isActiveAndEnabled() && !c->IsDestroying()) Guard(c, what, [&] { (c->*fn)(); });
}

// Presses a collider without a pointer, through the same handlers as a real press. Returns false,
// with nothing delivered, when a real pointer could not hit its centre.
bool World::PressAsPointer(BoxCollider& c) {
    float sx = 0, sy = 0;
    if (!PressPoint(c, sx, sy)) return false;
    // Held by handle: if a handler ends the collider, get() gives null and the next Deliver does
    // nothing.
    Ref<BoxCollider> target(&c);
    Deliver(target.get(), &Component::OnPointerDown, "OnPointerDown");
    Deliver(target.get(), &Component::OnPointerUp, "OnPointerUp");
    if (target && target->isActiveAndEnabled()) Deliver(target.get(), &Component::OnPointerClick, "OnPointerClick");
    return true;
}

// Uses the first camera that has the point in view, whatever layers it shows; sx and sy stay
// untouched when there is none.
bool World::WorldToScreen(const Vector3& world, float& sx, float& sy) const {
    for (Camera* cam : Cameras()) {
        Vector3 v = cam->WorldToViewportPoint(world);
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1 || v.z < 0) continue;
        Vector3 s = cam->WorldToScreenPoint(world);
        sx = s.x;
        sy = s.y;
        return true;
    }
    return false;
}

// Compares the trigger pairs with those remembered in contacts_: exits are delivered first, then
// enters, each to both sides.
void World::RunTriggers() {
    std::vector<BoxCollider*> active;
    // A contact is looked for only where one of the two objects has a
    // component that takes trigger contacts: shapes that merely touch each
    // other (the segments of a wheel) cost nothing.
    std::vector<bool> listens;
    bool anyListener = false;
    for (BoxCollider* c : colliders_)
        if (c->isTrigger() && c->isActiveAndEnabled() && !c->IsDestroying()) {
            active.push_back(c);
            bool l = std::any_of(c->gameObject()->components().begin(), c->gameObject()->components().end(),
                                 [](const auto& comp) { return (comp->flags_ & Component::kWantsTriggers) != 0; });
            listens.push_back(l);
            anyListener = anyListener || l;
        }
    // Without listeners there is still work if contacts are remembered, since those may have
    // ended.
    if (contacts_.empty() && !anyListener) return;
    auto deliver = [](BoxCollider* self, BoxCollider* other, bool enter) {
        if (!self->gameObject()) return;
        std::vector<Component*> list;
        for (auto& c : self->gameObject()->components()) list.push_back(c.get());
        for (Component* c : list) {
            if (!c->isActiveAndEnabled() || c->IsDestroying()) continue;
            Guard(c, enter ? "OnTriggerEnter" : "OnTriggerExit", [&] {
                if (enter)
                    c->OnTriggerEnter(other);
                else
                    c->OnTriggerExit(other);
            });
        }
    };
    // Contacts that ended.
    for (size_t i = 0; i < contacts_.size();) {
        // A contact ends when the shapes part, and also when either collider is destroyed,
        // inactive or no longer a trigger. Exit is delivered only if both still exist, as each
        // side is handed the other.
        BoxCollider* a = contacts_[i].a.get();
        BoxCollider* b = contacts_[i].b.get();
        bool still = a && b && std::find(active.begin(), active.end(), a) != active.end() &&
                     std::find(active.begin(), active.end(), b) != active.end() && a->Overlaps(*b);
        if (still) {
            ++i;
            continue;
        }
        // The next contact moves into place i, so the index is not advanced.
        contacts_.erase(contacts_.begin() + static_cast<long>(i));
        if (a && b) {
            deliver(a, b, false);
            deliver(b, a, false);
        }
    }
    // Contacts that began.
    for (size_t i = 0; i < active.size(); ++i)
        for (size_t j = i + 1; j < active.size(); ++j) {
            BoxCollider *a = active[i], *b = active[j];
            if ((!listens[i] && !listens[j]) || a->gameObject() == b->gameObject() || !a->Overlaps(*b)) continue;
            // Both orders are compared, because a collider that was taken out and registered again
            // may now come later in the list than its partner.
            bool known = std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
                return (c.a.get() == a && c.b.get() == b) || (c.a.get() == b && c.b.get() == a);
            });
            if (known) continue;
            contacts_.push_back({Ref<BoxCollider>(a), Ref<BoxCollider>(b)});
            deliver(a, b, true);
            deliver(b, a, true);
        }
}

// ---- input ---------------------------------------------------------------------

void World::PumpEvents() {
    std::vector<InputEvent> events;
    inputBackend_->Poll(events);
    for (InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::Quit: quitRequested_ = true; break;
            case InputEvent::Type::FocusLost: SetFocus(false); break;
            case InputEvent::Type::FocusGained: SetFocus(true); break;
            case InputEvent::Type::Minimized: Pause(); break;
            case InputEvent::Type::Restored: Resume(); break;
            default: pendingEvents_.push_back(std::move(e)); break;
        }
    }
}

void World::DispatchInput() {
    if (inputBackend_->mayHaveEvents()) PumpEvents();
    // Forgets the last frame's presses before the new events are applied; the other way round
    // would wipe them out.
    input_->BeginFrame();
    if (pendingEvents_.empty()) return;
    // Taken out first, so that events queued by a handler wait for the next dispatch.
    auto events = std::move(pendingEvents_);
    pendingEvents_.clear();
    for (const InputEvent& e : events) {
        // A key that pressed the focused control goes no further.
        if (e.type == InputEvent::Type::KeyDown && focus_->OnKeyDown(e)) continue;
        input_->Apply(e);
        if (e.type == InputEvent::Type::PointerDown) {
            focus_->OnPointerPressed();
            BoxCollider* hit = PickCollider(e.x, e.y);
            // The release may come many frames later, so the pressed collider is kept as a handle
            // that reads as empty if it is destroyed meanwhile.
            pressed_ = Ref<BoxCollider>(hit);
            Deliver(hit, &Component::OnPointerDown, "OnPointerDown");
        } else if (e.type == InputEvent::Type::PointerUp) {
            BoxCollider* down = pressed_.get();
            pressed_.reset();
            if (!down) continue;
            // Picked before OnPointerUp runs, so a handler that moves things cannot change whether
            // this counts as a click. A click needs press and release on the same collider.
            BoxCollider* hit = PickCollider(e.x, e.y);
            Deliver(down, &Component::OnPointerUp, "OnPointerUp");
            if (hit == down && down->isActiveAndEnabled()) Deliver(down, &Component::OnPointerClick, "OnPointerClick");
        }
    }
}

// ---- the frame -------------------------------------------------------------------

void World::RunStarts() {
    const uint64_t frame = Time::frameCount();
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Component*> later;
    for (Component* c : pending) {
        if (components_[c->listIndex_] != c || (c->flags_ & Component::kStarted)) continue;
        // A component made in frame 7 gets its Start in frame 8 at the earliest, even if it was
        // queued before this point of frame 7.
        if (c->createdFrame_ >= frame) {
            later.push_back(c);
            continue;
        }
        if (!c->isActiveAndEnabled() || c->IsDestroying()) continue;  // queued again when enabled
        // Set before the call: a Start that throws is not tried again, and the component takes
        // part in this frame's Update.
        c->flags_ |= Component::kStarted;
        Guard(c, "Start", [&] { c->Start(); });
    }
    // Those held back go ahead of the ones queued during the Start calls, which keeps the older
    // first.
    pendingStart_.insert(pendingStart_.begin(), later.begin(), later.end());
}

// Puts a component back into the lists it wants, unless it is already listed there or asleep for
// that callback.
void World::Rejoin(Component* c) {
    if (c->IsDestroying()) return;
    for (CallbackList* list : {&fixedList_, &updateList_, &lateList_})
        if ((c->flags_ & list->wants) && !(c->listed_ & list->bit) && !(c->flags_ & list->asleep)) Insert(*list, c);
}

void World::Insert(CallbackList& list, Component* c) {
    // Set even when the component only waits in `rejoins`, so that a second Rejoin during the same
    // walk does not add it twice.
    c->listed_ |= list.bit;
    // The list being walked takes it once the call under way returns.
    if (list.walking) {
        list.rejoins.push_back(c);
        list.rejoined = true;
        walkChanged_ = true;
        return;
    }
    auto& entries = list.entries;
    entries.insert(entries.begin() + static_cast<long>(PlaceFor(entries, c, entries.size())), c);
}

// Searches from the end, as most likely places are there, and steps over gaps. In a list with ages
// 2, gap, 7 and 9, a component of age 5 gets place 1, right behind the 2.
size_t World::PlaceFor(const std::vector<Component*>& entries, const Component* c, size_t end) {
    // After the last entry made before it (the entries left empty have no place).
    size_t at = end;
    while (at > 0 && (!entries[at - 1] || entries[at - 1]->listIndex_ > c->listIndex_)) --at;
    return at;
}

// Places the waiting components into the list in mid-walk and returns the walk's position and end,
// shifted to match.
World::Walk World::MergeRejoins(CallbackList& list, const Component* current, Walk walk) {
    auto& entries = list.entries;
    auto rejoins = std::move(list.rejoins);
    list.rejoins.clear();
    list.rejoined = false;
    for (Component* c : rejoins) {
        if (c->IsDestroying()) {
            c->listed_ &= static_cast<uint8_t>(~list.bit);
            continue;
        }
        // One made before the component just called waits for the next frame,
        // as it would have had it never left; one made after it is called in
        // its turn. Those made this frame stay past the end of the walk.
        size_t place = PlaceFor(entries, c, entries.size());
        // Take ages 2, 5 and 9 with 5 just called, at 1 and end 3. Age 7 goes in at 2, the end
        // becomes 4, and it is called next. Age 3 goes in at 1 instead, which moves the position
        // to 2, so the walk goes on with 9 and leaves 3 for the next frame.
        if (c->listIndex_ > current->listIndex_)
            place = std::max(place, walk.at + 1);
        else
            place = std::min(place, walk.at);
        entries.insert(entries.begin() + static_cast<long>(place), c);
        if (place <= walk.at) ++walk.at;
        if (place <= walk.end) ++walk.end;
    }
    rejoins.clear();
    list.rejoins = std::move(rejoins);  // keeps its storage for the next time
    return walk;
}

// Calls one kind of callback on each started, active component in creation order. An exception is
// reported for its component and the walk goes on with the next.
template <World::CallbackKind Kind, class Call>
void World::RunCallbacks(CallbackList& list, Call call, const char* what) {
    // Only components that override a callback stay in its list: the base
    // version clears the component's flag the first time it runs. One asleep,
    // disabled or inactive leaves the list until it rejoins.
    constexpr uint16_t skip = Component::kDestroying | Kind.asleep;
    auto& entries = list.entries;
    // From here on Insert only queues, since inserting directly would shift the entries under the
    // index.
    list.walking = true;
    for (size_t i = 0, end = entries.size(); i < end; ++i) {
        Component* c = entries[i];
        // The usual case first, read in place: started, not skipped, enabled and active.
        if (c && (c->flags_ & (skip | Component::kStarted | Component::kOff)) == Component::kStarted) [[likely]] {
            try {
                call(c);
            } catch (const std::exception& e) {
                ReportError(c, what, e.what());
            }
            // One test after each call for both rare cases: rejoins to place,
            // and the component leaving the callback (its base version ran).
            if (walkChanged_) [[unlikely]] {
                walkChanged_ = false;
                if (list.rejoined) {
                    // Afterwards `i` is again the place of `c`, which the Drop below relies on.
                    const Walk walk = MergeRejoins(list, c, {i, end});
                    i = walk.at;
                    end = walk.end;
                }
                if (!(c->flags_ & Kind.wants)) Drop(list, i, c);
            }
            continue;
        }
        if (!c)
            list.sparse = true;
        else if ((c->flags_ & skip) || !c->enabled_ || !c->gameObject_->activeInHierarchy_)
            Drop(list, i, c);
        // Otherwise not started yet: it starts in a later frame.
    }
    list.walking = false;
    // Gaps are closed only now that no index into the list is in use.
    if (list.sparse) {
        list.sparse = false;
        entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
    }
}

// Clearing the listed_ bit along with the entry is what lets a later Rejoin add the component
// again.
void World::Drop(CallbackList& list, size_t i, Component* c) {
    if (list.entries[i] != c) return;
    list.entries[i] = nullptr;
    c->listed_ &= static_cast<uint8_t>(~list.bit);
    list.sparse = true;
}

void World::Frame(float dt) {
    // A paused world stands still altogether: neither time nor the frame count moves.
    if (paused_) return;
    // Lowers the flag on every way out, exceptions included; left raised, it would make Quit put
    // off its work for good.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame_);
    auto& t = Time::State();
    t.deltaTime = dt;
    t.time += dt;
    ++t.frameCount;
    if (!clock_->real()) clock_->Advance(dt);  // a set clock follows game time

    // A frame without input has only the last frame's presses to forget.
    if (inputBackend_->mayHaveEvents() || !pendingEvents_.empty())
        DispatchInput();
    else
        input_->BeginFrame();
    mainThread_->Drain();

    fixedAccumulator_ += dt;
    // Runs as many fixed steps as the time covers and carries the rest over: with a step of 0.02,
    // a frame of 0.05 gives two steps and leaves 0.01. The 1e-6 lets a sum that rounding left just
    // short still count. Time is used up even with an empty list, so no backlog forms.
    while (fixedAccumulator_ + 1e-6 >= fixedStep_) {
        fixedAccumulator_ -= fixedStep_;
        if (!fixedList_.entries.empty()) RunCallbacks<kFixedCalls>(fixedList_, [](Component* c) { c->FixedUpdate(); }, "FixedUpdate");
    }

    if (!pendingStart_.empty()) RunStarts();
    // Two comparisons stand in for a look at every sleeper. They come before the updates, so a
    // component woken here is updated in this same frame.
    if (t.time < sleepsFrom_ || t.time >= sleepsUntil_) [[unlikely]]
        WakeTimedSleeps(t.time);
    if (!updateList_.entries.empty()) RunCallbacks<kUpdateCalls>(updateList_, [](Component* c) { c->Update(); }, "Update");
    scheduler_.RunDueInvokes();
    scheduler_.ResumeFrameRoutines();
    tweens_->Update(dt);
    // A new contact takes two triggers, but remembered ones must be checked even with fewer, so
    // that their exits are delivered.
    if (!contacts_.empty() || triggerColliders_ >= 2) RunTriggers();
    if (!lateList_.entries.empty()) RunCallbacks<kLateCalls>(lateList_, [](Component* c) { c->LateUpdate(); }, "LateUpdate");
    focus_->PlaceMarker();

    audio_->Update(dt);
    render_->Render(*this);
    scheduler_.ResumeEndOfFrameRoutines();
    // After drawing and the end-of-frame routines, so an object destroyed during the frame exists
    // until all of these have run.
    if (destroysPending_) ProcessDestroys();
    prefs_->Tick(t.time);
    if (scenes_.HasPendingLoad()) {
        scenes_.ApplyPendingLoads(*this);
        // The loads may have queued destroys of their own, which should not wait for another
        // frame.
        if (destroysPending_) ProcessDestroys();
    }
    if (compactDue_) CompactLists();
}

// Has the component's Update woken once the time leaves the span from `from` up to, but not
// including, `until`. A second call for the same component replaces its span.
void World::WakeUpdateOutside(Component* c, double from, double until) {
    auto it = std::find_if(timedSleeps_.begin(), timedSleeps_.end(),
                           [&](const TimedSleep& s) { return s.component.get() == c; });
    if (it == timedSleeps_.end())
        timedSleeps_.push_back({Ref<Component>(c), from, until});
    else
        *it = {Ref<Component>(c), from, until};
    // Keeps the overlap of all spans: 1 to 5 and 2 to 8 give 2 to 5. A replaced span can leave the
    // overlap too narrow, which costs one early WakeTimedSleeps that works it out anew.
    sleepsFrom_ = std::max(sleepsFrom_, from);
    sleepsUntil_ = std::min(sleepsUntil_, until);
}

void World::WakeTimedSleeps(double now) {
    // Starts from an endless span and narrows it by each sleeper that stays; with none left, the
    // test in Frame no longer fires.
    sleepsFrom_ = -std::numeric_limits<double>::infinity();
    sleepsUntil_ = std::numeric_limits<double>::infinity();
    size_t kept = 0;
    for (size_t i = 0; i < timedSleeps_.size(); ++i) {
        TimedSleep& s = timedSleeps_[i];
        Component* c = s.component.get();
        if (!c) continue;
        // A woken component loses its entry, so it has to ask again to rest once more.
        if (now < s.from || now >= s.until) {
            c->WakeUpdate();
            continue;
        }
        sleepsFrom_ = std::max(sleepsFrom_, s.from);
        sleepsUntil_ = std::min(sleepsUntil_, s.until);
        if (kept != i) timedSleeps_[kept] = std::move(s);
        ++kept;
    }
    timedSleeps_.erase(timedSleeps_.begin() + static_cast<long>(kept), timedSleeps_.end());
}

void World::RunFor(double seconds) {
    // Rounded to whole steps: one second at a step of 0.02 is 50 frames, even if the division
    // gives a little less than 50.
    long frames = std::lround(seconds / fixedStep_);
    for (long i = 0; i < frames && !quitRequested_; ++i) Frame(fixedStep_);
}

template <class F>
static void ForEachLive(const std::vector<Component*>& list, F&& f) {
    // Works on a copy, because a callback may add components and move the list; those added on the
    // way are not visited.
    std::vector<Component*> copy;
    for (Component* c : list)
        if (c) copy.push_back(c);
    for (Component* c : copy) f(c);
}

// A second call while paused does nothing. If it comes during a frame, that frame still runs to
// its end and the next one is held.
void World::Pause() {
    if (paused_) return;
    paused_ = true;
    ForEachLive(components_, [&](Component* c) {
        if (!c->IsDestroying() && c->gameObject()->activeInHierarchy())
            Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(true); });
    });
    // After the callbacks, so that what they write to the preferences is saved too.
    prefs_->Save();
}

void World::Resume() {
    if (!paused_) return;
    paused_ = false;
    ForEachLive(components_, [&](Component* c) {
        if (!c->IsDestroying() && c->gameObject()->activeInHierarchy())
            Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(false); });
    });
}

// Keeps no state, so a repeated call is delivered again.
void World::SetFocus(bool focused) {
    ForEachLive(components_, [&](Component* c) {
        if (!c->IsDestroying() && c->gameObject()->activeInHierarchy())
            Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    });
}

// Inside a frame it only raises quitRequested_, which ends RunFor's loop; the objects are ended by
// a call made outside the frame. That work is done once, however often it is asked for.
void World::Quit() {
    if (inFrame_) {
        quitRequested_ = true;  // objects are being walked: end them after the frame
        return;
    }
    if (quitDelivered_) return;
    quitDelivered_ = true;
    quitRequested_ = true;
    ForEachLive(components_, [&](Component* c) {
        if (!c->IsDestroying() && c->gameObject()->activeInHierarchy())
            Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    });
    // The process ends: every object goes, so components that save when disabled or destroyed do so.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->parentObject()) DestroyNow(go);
    }
    // Last of all, so that values written by OnApplicationQuit, OnDisable and OnDestroy are saved.
    prefs_->Save();
}

}  // namespace platform
