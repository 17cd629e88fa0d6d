// Objects, components, handles, templates and scenes.
#include <gtest/gtest.h>

#include "engine/core/CopyMap.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Has no Copy override, so a copied object arrives without it. The copy test relies on that.
struct Marker : Component {
    int value = 0;
};
// Adds nothing; it exists to show that a search for Marker also finds types derived from it.
struct SpecialMarker : Marker {};

// Notes whether the child was there at Awake. The template below adds this component before it
// creates the child, so the flag is true only if waking is held back until the whole tree is
// built.
struct AwakeProbe : Component {
    bool sawSibling = false;
    void Awake() override { sawSibling = gameObject()->FindChild("child") != nullptr; }
};

// A component that takes part in copies, with references into its tree and out of it.
struct CopiedPart : Component {
    int value = 0;
    Handle<Object> child;
    Handle<Marker> marker;
    Handle<Object> outside;
    bool awoke = false;
    bool sawChildCopy = false;
    std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
    // Remap points a handle at the copy's counterpart of what it named. It is also called on the
    // outside handle, which has no counterpart and must come through unchanged.
    void OnCopied(const CopyMap& map) override {
        map.Remap(child);
        map.Remap(marker);
        map.Remap(outside);
    }
    void Awake() override {
        awoke = true;
        sawChildCopy = gameObject()->FindChild("child") != nullptr;
    }
};
// Needs its own Copy although it derives from Marker, because Marker offers none; CopyOf is given
// this type, so the copy is a CopiedMarker too.
struct CopiedMarker : Marker {
    std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
};

using ObjectTest = testing_support::EngineTest;

TEST_F(ObjectTest, HandlesReadNoneOnlyAfterTheDestroysFrame) {
    Object* o = Object::Create("doomed");
    auto* m = o->AddComponent<Marker>();
    Object* child = Object::Create("child", o);
    Handle<Object> ho(o), hc(child);
    Handle<Marker> hm(m);
    Object::Destroy(o);
    EXPECT_TRUE(ho);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(ho);
    // Destroying the parent takes its child and its components along, so handles to them read none
    // as well.
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hm);
    EXPECT_EQ(hm.Get(), nullptr);
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
    Object* o = Object::Create("o");
    Handle<Marker> hm(o->AddComponent<Marker>());
    Object::Destroy(hm.Get());
    Frames(1);
    EXPECT_FALSE(hm);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
}

TEST_F(ObjectTest, FindByTypeSkipsInactiveObjectsAndMatchesSubclasses) {
    Object* hidden = Object::Create("hidden");
    hidden->AddComponent<Marker>()->value = 1;
    hidden->SetActive(false);
    EXPECT_EQ(engine().FindObjectOfType<Marker>(), nullptr);
    Object* parent = Object::Create("parent");
    Object::Create("child", parent)->AddComponent<SpecialMarker>()->value = 2;
    ASSERT_NE(engine().FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(engine().FindObjectOfType<Marker>()->value, 2);
    // The child itself stays active; an inactive parent is enough to hide it from the search.
    parent->SetActive(false);
    EXPECT_EQ(engine().FindObjectOfType<Marker>(), nullptr);
}

TEST_F(ObjectTest, KeptAliveObjectSurvivesASceneLoad) {
    engine().RegisterScene("Main", [] { Object::Create("menu"); });
    Object* kept = Object::Create("kept");
    kept->AddComponent<Marker>();
    kept->DontDestroyOnLoad();
    // Two roots, only one of them marked to be kept, so the load has to tell them apart.
    Handle<Object> hk(kept), hl(Object::Create("left behind"));
    auto load = engine().LoadSceneAsync("Main");
    ASSERT_TRUE(load);
    // The load is only requested here. The old scene is replaced during the next frame, so code
    // after the call can still use the old objects.
    EXPECT_FALSE(load->isDone);
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hl);
    EXPECT_EQ(engine().activeScene().name(), "Main");
    EXPECT_EQ(engine().activeScene().GetRoot(0)->name, "menu");
    EXPECT_NE(engine().FindObjectOfType<Marker>(), nullptr);
}

TEST_F(ObjectTest, UnknownSceneIsAnErrorNotACrash) {
    EXPECT_EQ(engine().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Log::Contains("Nowhere", LogLevel::Error));
}

TEST_F(ObjectTest, TemplateClonesAreNamedAfterItAndWakeWhenBuilt) {
    Template tpl("Crate", [](Object& root) {
        root.AddComponent<AwakeProbe>();
        Object::Create("child", &root);
    });
    Object* parent = Object::Create("parent");
    parent->transform.SetLocalPosition({100, 0, 0});
    // With false the clone keeps its local place of 0 under the parent and lands at 100 in the
    // world. With true, further down, it keeps its world place of 0 in spite of the parent.
    Object* clone = Instantiate(tpl, parent, false);
    EXPECT_EQ(clone->name, "Crate");
    EXPECT_EQ(clone->parent(), parent);
    EXPECT_TRUE(clone->GetComponent<AwakeProbe>()->sawSibling);
    EXPECT_EQ(clone->transform.position(), Vec3(100, 0, 0));
    Object* kept = Instantiate(tpl, parent, true);
    EXPECT_EQ(kept->transform.position(), Vec3(0, 0, 0));
}

TEST_F(ObjectTest, SetParentKeepsWorldOrLocalPlacement) {
    Object* a = Object::Create("a");
    a->transform.SetLocalPosition({10, 20, 0});
    a->transform.SetLocalScale({2, 2, 1});
    Object* o = Object::Create("o");
    o->transform.SetLocalPosition({30, 40, 0});
    o->SetParent(a, true);
    EXPECT_EQ(o->transform.position(), Vec3(30, 40, 0));
    // The world place is kept by solving for the local one: (30 - 10) / 2 = 10 and (40 - 20) / 2 =
    // 10. The scale follows the same way, 1 / 2 = 0.5.
    EXPECT_EQ(o->transform.localPosition(), Vec3(10, 10, 0));
    EXPECT_EQ(o->transform.localScale(), Vec3(0.5f, 0.5f, 1));
    Object* b = Object::Create("b");
    // With false the local numbers are carried over as they are, so the world place may change.
    o->SetParent(b, false);
    EXPECT_EQ(o->transform.localPosition(), Vec3(10, 10, 0));
    // A cycle is refused.
    b->SetParent(o);
    // The object is already a child of b, so b may not go below it; the refused call leaves b a
    // root.
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_TRUE(Log::Contains("descendant", LogLevel::Error));
}

TEST_F(ObjectTest, ComponentsInChildrenAndParents) {
    Object* root = Object::Create("root");
    Object* mid = Object::Create("mid", root);
    Object* leaf = Object::Create("leaf", mid);
    leaf->AddComponent<Marker>()->value = 3;
    mid->SetActive(false);
    // The leaf is active itself, but its inactive parent hides it; passing true includes such
    // objects.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->value, 3);
    root->AddComponent<Marker>()->value = 7;
    // The search begins at the object itself: the leaf finds its own 3, while mid has no marker
    // and goes up to the root's 7.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->value, 3);
    EXPECT_EQ(mid->GetComponentInParent<Marker>()->value, 7);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // A slash steps down one level, and an inactive object on the way does not stop the lookup.
    EXPECT_EQ(root->FindChild("mid/leaf"), leaf);
}

TEST_F(ObjectTest, RectPlacementFollowsAnchorsAndPivot) {
    Object* panel = Object::Create("panel");
    panel->transform.SetSizeDelta({200, 100});
    Object* corner = Object::Create("corner", panel);
    corner->transform.SetAnchors({1, 1}, {1, 1});
    corner->transform.SetPivot({1, 1});
    corner->transform.SetSizeDelta({20, 10});
    corner->transform.SetAnchoredPosition({0, 0});
    // The corner's pivot sits on the panel's top right corner.
    EXPECT_EQ(corner->transform.localPosition(), Vec3(100, 50, 0));
    Object* fill = Object::Create("fill", panel);
    fill->transform.SetAnchors({0, 0}, {1, 1});
    fill->transform.SetSizeDelta({-10, -10});
    // Anchors at opposite corners span the panel, and the size delta is added to that span: 200 -
    // 10 = 190 and 100 - 10 = 90.
    EXPECT_EQ(fill->transform.rect().size(), Vec2(190, 90));
}

}  // namespace

namespace {

TEST_F(ObjectTest, SceneLoadCallbackMayAddAnotherToTheSameLoad) {
    engine().RegisterScene("Main", [] {});
    auto load = engine().LoadSceneAsync("Main");
    std::vector<int> calls;
    load->completed.push_back([&, raw = load.get()] {
        calls.push_back(1);
        // The loop reads raw from the captures of the callback now running, so growing the list
        // must not move or free that callback. The eight additions run in the same load: 1 + 8 = 9
        // calls.
        for (int i = 0; i < 8; ++i) raw->completed.push_back([&] { calls.push_back(2); });
    });
    Frames(1);
    EXPECT_EQ(calls.size(), 9u);
}

}  // namespace

TEST_F(ObjectTest, ACopyOfALiveObjectTakesItsTreeAndItsCopyableParts) {
    Object* holder = Object::Create("holder");
    holder->transform.SetLocalPosition({100, 0, 0});
    Object* original = Object::Create("card", holder);
    original->transform.SetLocalPosition({10, 20, 0});
    original->transform.SetLocalScale({2, 2, 1});
    Object* child = Object::Create("child", original);
    auto* childMarker = child->AddComponent<CopiedMarker>();
    childMarker->value = 7;
    Object::Create("hidden", original)->SetActive(false);
    Object* elsewhere = Object::Create("elsewhere");
    auto* part = original->AddComponent<CopiedPart>();
    part->value = 3;
    part->child = child;
    part->marker = childMarker;
    part->outside = elsewhere;
    original->AddComponent<Marker>()->value = 9;  // offers no copy
    // Switched off before copying, to show that the enabled state travels with the part.
    part->SetEnabled(false);

    Object* other = Object::Create("other");
    // With false the copy keeps the original's local placement under its new parent, not its place
    // in the world.
    Object* copy = Instantiate(*original, other, false);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name, "card");
    EXPECT_EQ(copy->parent(), other);
    EXPECT_EQ(copy->transform.localPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(copy->transform.localScale(), Vec3(2, 2, 1));
    ASSERT_EQ(copy->childCount(), 2);
    EXPECT_FALSE(copy->FindChild("hidden")->activeSelf());

    auto* copiedPart = copy->GetComponent<CopiedPart>();
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_EQ(copiedPart->value, 3);
    EXPECT_FALSE(copiedPart->enabled());
    EXPECT_EQ(copy->GetComponent<Marker>(), nullptr) << "a part without a copy is left out";
    // References into the tree point at the copy's parts; the one outside stays.
    Object* childCopy = copy->FindChild("child");
    EXPECT_EQ(copiedPart->child.Get(), childCopy);
    // A handle to a component is remapped as well: it names the marker on the copied child, not
    // the one on the original.
    EXPECT_EQ(copiedPart->marker.Get(), childCopy->GetComponent<CopiedMarker>());
    EXPECT_EQ(childCopy->GetComponent<CopiedMarker>()->value, 7);
    EXPECT_EQ(copiedPart->outside.Get(), elsewhere);
    EXPECT_EQ(part->child.Get(), child) << "the original is untouched";

    // It lives on its own: destroying the original leaves it.
    auto* wakes = original->AddComponent<CopiedPart>();
    Object* awake = Instantiate(*original, nullptr, true);
    // The holder's 100 plus the local 10 gives 110, now held without a parent.
    EXPECT_EQ(awake->transform.position(), Vec3(110, 20, 0)) << "keepWorld keeps the original's world place";
    EXPECT_TRUE(awake->GetComponents<CopiedPart>()[1]->awoke);
    EXPECT_TRUE(awake->GetComponents<CopiedPart>()[1]->sawChildCopy) << "a copy wakes once it is whole";
    (void)wakes;
    Handle<Object> kept(copy);
    Object::Destroy(original);
    Frames(1);
    EXPECT_TRUE(kept);
    // The plain pointer may be read here because the handle above has just shown that the copy
    // still exists.
    EXPECT_TRUE(copiedPart->IsAlive());
}
