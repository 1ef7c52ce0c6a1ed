/*
 * Sends named messages through small object trees and checks who hears them, in what order and
 * with which argument. A Clickable registers its handler as it wakes and notes its label and the
 * argument in the journal. The send calls return how many receivers they reached, including those
 * whose handler throws, so the tests compare the count as well as the journal.
 */
#include "SceneFixture.h"

#include <stdexcept>

namespace SceneTest {
namespace {

using Messages = SceneFixture;

// Registers "OnClick" and notes the integer argument it gets.
class Clickable : public Component {
public:
    Clickable(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    bool fail = false;

protected:
    void Awake() override {
        RegisterMessage("OnClick", [this](const std::any& argument) {
            if (fail) throw std::runtime_error("click handler broke");
            // The pointer form of any_cast gives null for an empty argument or another type
            // instead of throwing, so a message sent without an argument is noted as "root:none".
            const int* count = std::any_cast<int>(&argument);
            journal_->push_back(label_ + ":" + (count ? std::to_string(*count) : "none"));
        });
    }

private:
    Journal* journal_;
    std::string label_;
};

TEST_F(Messages, SendReachesTheObjectBroadcastReachesActiveDescendants) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Clickable>(&journal, "root");
    root->AddComponent<Recorder>(&journal, "not a receiver");
    GameObject* child = GameObject::Create("Child", root);
    child->AddComponent<Clickable>(&journal, "child")->SetEnabled(false); // disabled still receives
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->AddComponent<Clickable>(&journal, "hidden");
    // It is switched off only after its component has woken and registered, so the 0 it returns
    // below comes from being inactive and not from a missing handler.
    hidden->SetActive(false);
    journal.clear();

    EXPECT_EQ(root->SendMessage("OnClick", 7), 1);
    EXPECT_EQ(root->BroadcastMessage("OnClick"), 2);
    EXPECT_EQ(root->BroadcastMessage("OnPress", 1), 0);
    EXPECT_EQ(hidden->SendMessage("OnClick", 1), 0);
    EXPECT_EQ(journal, (Journal{"root:7", "root:none", "child:none"}));
}

TEST_F(Messages, SendUpwardsReachesTheObjectAndItsAncestorsNearestFirst) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Clickable>(&journal, "root");
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    leaf->AddComponent<Clickable>(&journal, "leaf");
    GameObject::Create("Sibling", middle)->AddComponent<Clickable>(&journal, "sibling");
    journal.clear();

    // Middle has no receiver and adds nothing to the count, but the message passes through it:
    // leaf and root make 2.
    EXPECT_EQ(leaf->SendMessageUpwards("OnClick", 3), 2);
    EXPECT_EQ(journal, (Journal{"leaf:3", "root:3"})) << "neither siblings nor children hear it";
    // The leaf's own flag is untouched; it becomes inactive through its parent.
    middle->SetActive(false);
    EXPECT_EQ(leaf->SendMessageUpwards("OnClick", 4), 0) << "an inactive sender sends nothing";
}

TEST_F(Messages, AFailingReceiverIsLoggedAndTheOthersStillHearIt) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Clickable>(&journal, "first")->fail = true;
    GameObject::Create("Child", root)->AddComponent<Clickable>(&journal, "second");
    EXPECT_EQ(root->BroadcastMessage("OnClick", 1), 2);
    // The first receiver throws before it writes its line, so it is missing here although the
    // count of 2 includes it.
    EXPECT_EQ(journal, (Journal{"second:1"}));
    EXPECT_EQ(LogsContaining("Exception in Clickable.OnClick on 'Root': click handler broke"), 1);
}

TEST_F(Messages, UnregisteredNamesAreNotDelivered) {
    GameObject* root = GameObject::Create("Root");
    auto* clickable = root->AddComponent<Clickable>(&journal, "root");
    clickable->UnregisterMessage("OnClick");
    EXPECT_EQ(root->SendMessage("OnClick", 1), 0);
    EXPECT_FALSE(clickable->HasMessage("OnClick"));
}

} // namespace
} // namespace SceneTest
