/*
 * Checks the controls a player presses: a count field with step buttons, a press repeater, a check
 * box that can store its state, buttons that take their look from a menu table, and two popup
 * menus. Input is given by calling the handlers or sending the click and press messages. Held
 * buttons and animations then advance frame by frame, with fixed frame times where timing matters.
 * Results are read from labels, callbacks, system message ids and the preference store. The store
 * and the message signal are global, so the fixture resets them around each test.
 */
#include "ListTestScene.h"

#include "engine/prefs/PrefStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/CheckBox.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/CommonMenuButton.h"
#include "widgets/controls/CountField.h"
#include "widgets/controls/OnPressDownHandler.h"
#include "widgets/controls/PopupMenus.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

class InputControlsTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Collects the ids of system messages instead of showing them. The listener captures the
        // fixture and is therefore removed in TearDown.
        sysmsgListener = Sysmsg::SysmsgManager::Signal().AddListener(
            [this](int id, Core::SysmsgArgs, Core::SysmsgOk, Core::SysmsgClose) { messages.push_back(id); });
        // Stored preferences are global, so values from an earlier test could otherwise decide how
        // a check box starts.
        Engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        Sysmsg::SysmsgManager::Signal().RemoveListener(sysmsgListener);
        Engine::Prefs::DeleteAll();
        SceneTest::TearDown();
    }
    // Returns a count field with both step buttons and a label, whose changes are collected in
    // `changes`.
    CountField* MakeField() {
        GameObject* object = GameObject::Create("Count", root);
        // Inactive until its fields are set, so the field does not wake up without its label and
        // buttons.
        object->SetActive(false);
        minus = GameObject::Create("Minus", object)->AddComponent<OnPressDownHandler>();
        plus = GameObject::Create("Plus", object)->AddComponent<OnPressDownHandler>();
        auto* field = object->AddComponent<CountField>();
        field->countLabel = GameObject::Create("Label", object)->AddComponent<Engine::UILabel>();
        field->onMinusPress = minus;
        field->onPlusPress = plus;
        field->OnChange = [this](int value) { changes.push_back(value); };
        object->SetActive(true);
        return field;
    }

    std::vector<int> messages;
    std::vector<int> changes;
    Engine::ListenerId sysmsgListener = 0;
    OnPressDownHandler* minus = nullptr;
    OnPressDownHandler* plus = nullptr;
};

TEST_F(InputControlsTest, CountFieldStepsWithinItsLimits) {
    CountField* field = MakeField();
    field->InitData(10, 1, 0); // set as given, without clamping
    EXPECT_EQ(field->countLabel->text(), "0/10");
    // Setting the minimum again does clamp: the 0 that InitData accepted becomes 1.
    field->CountMin(1);
    EXPECT_EQ(field->countLabel->text(), "1/10");

    enum class Button { Minus, Plus, Max };
    struct Case {
        int before;
        Button button;
        int after;
        bool reported; // "already at the maximum"
    };
    // Only a real change is reported through OnChange. Pressing plus or max at 10 sends message 21
    // instead, while minus at the minimum of 1 does nothing at all.
    const std::vector<Case> cases{
        {1, Button::Minus, 1, false}, {2, Button::Minus, 1, false}, {9, Button::Plus, 10, false},
        {10, Button::Plus, 10, true}, {3, Button::Max, 10, false},  {10, Button::Max, 10, true},
    };
    for (const Case& c : cases) {
        field->CountNow(c.before);
        // Cleared after the starting value is set, so that what the setter itself may report is
        // not taken for an effect of the button.
        messages.clear();
        changes.clear();
        if (c.button == Button::Minus)
            field->OnButtonMinusClick();
        else if (c.button == Button::Plus)
            field->OnButtonPlusClick();
        else
            field->OnButtonMaxClick();
        EXPECT_EQ(field->CountNow(), c.after) << c.before;
        EXPECT_EQ(changes, c.after == c.before ? std::vector<int>{} : std::vector<int>{c.after});
        EXPECT_EQ(messages, c.reported ? std::vector<int>{21} : std::vector<int>{});
    }
}

TEST_F(InputControlsTest, HeldPlusRepeatsEachFrameUpToTheMaximumSilently) {
    CountField* field = MakeField();
    field->InitData(3, 0, 0);
    plus->OnPress(true);
    Frames(2);
    EXPECT_EQ(field->CountNow(), 0); // long press not supported: holding does nothing
    // Switched on while the button is still held: the repeats begin without a second press.
    field->isSupportLongPress = true;
    // Five frames are more than the three steps to the maximum. The surplus repeats must stay
    // silent, unlike a click at the maximum, which sends a message.
    Frames(5);
    plus->OnPress(false);
    EXPECT_EQ(field->CountNow(), 3);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(messages.empty());
}

// Binding finds label, step buttons and maximum button by the names of the children, and keeps the
// component already there with its long-press setting.
TEST_F(InputControlsTest, ABoundFieldTakesItsMaximumButtonAndTheRepeatsOfItsButtons) {
    GameObject* object = GameObject::Create("countField", root);
    object->SetActive(false);
    GameObject::Create("countLabel", object)->AddComponent<Engine::UILabel>();
    for (const char* name : {"minus", "plus"})
        GameObject::Create(name, object)->AddComponent<OnPressDownHandler>()->frameGap = 2;
    GameObject* max = GameObject::Create("max", object);
    object->AddComponent<CountField>()->isSupportLongPress = true; // as the template sets it
    object->SetActive(true);
    CountField* field = CountField::BindOn(object, [this](int value) { changes.push_back(value); });
    ASSERT_NE(field, nullptr);
    field->InitData(9, 1, 1);
    max->SendMessage("OnClick");
    EXPECT_EQ(field->CountNow(), 9);
    EXPECT_EQ(field->countLabel->text(), "9/9");
    object->FindChild("minus")->SendMessage("OnPress", true);
    // With a gap of 2, six frames give three steps, from 9 down to 6.
    Frames(6);
    object->FindChild("minus")->SendMessage("OnPress", false);
    EXPECT_EQ(field->CountNow(), 6) << "held minus steps every second frame";
    EXPECT_EQ(changes, (std::vector<int>{9, 8, 7, 6}));
}

TEST_F(InputControlsTest, PressRepeatFiresEveryGapFrames) {
    struct Case {
        int gap;
        int frames;
        int calls;
    };
    // A gap of 3 fires on the third and sixth of seven frames. A gap of 0 acts like 1 and fires
    // every frame.
    for (const Case& c : {Case{3, 7, 2}, Case{1, 4, 4}, Case{0, 3, 3}}) {
        auto* handler = GameObject::Create("Button", root)->AddComponent<OnPressDownHandler>();
        handler->frameGap = c.gap;
        int calls = 0;
        handler->OnPressDown = [&] { ++calls; };
        Frames(1);
        handler->GetGameObject()->SendMessage("OnPress", true);
        Frames(c.frames);
        // The callback writes to a counter that ends with this round, while the button stays in
        // the scene. The release stops it, and the two extra frames prove that no late call
        // follows.
        handler->GetGameObject()->SendMessage("OnPress", false);
        Frames(2);
        EXPECT_EQ(calls, c.calls) << "gap " << c.gap;
    }
}

TEST_F(InputControlsTest, OnlyTheAgreementBoxRemembersItsState) {
    // Mark and key are set before the first frame, so the box starts with them.
    auto makeBox = [&](const char* name, std::string key) {
        GameObject* object = GameObject::Create(name, root);
        auto* box = object->AddComponent<CheckBox>();
        box->checkItem = GameObject::Create("Mark", object);
        box->prefKey = std::move(key);
        return box;
    };
    CheckBox* agreement = makeBox("Agreement", CheckBox::kAgreementKey);
    CheckBox* filter = makeBox("Filter", "");
    int clicks = 0;
    agreement->onClick.push_back(Engine::EventDelegate([&] { ++clicks; }));
    Frames(1);
    EXPECT_FALSE(agreement->checkItem->ActiveSelf());

    agreement->GetGameObject()->SendMessage("OnClick");
    // The default of -1 tells a missing entry from a stored 0, which is what an unchecked box
    // writes.
    EXPECT_EQ(Engine::Prefs::GetInt("Agreement_checkBox", -1), 1);
    EXPECT_TRUE(agreement->checkItem->ActiveSelf());
    filter->OnClick();
    filter->OnClick();
    filter->OnClick();
    // Three clicks from unchecked end checked: on, off, on.
    EXPECT_TRUE(filter->Checked());
    // Toggling an unrelated box leaves the agreement untouched.
    EXPECT_EQ(Engine::Prefs::GetInt("Agreement_checkBox", -1), 1);
    // The complete key list shows that the other box has written nothing, under any name.
    EXPECT_EQ(Engine::Prefs::Store().Keys(), (std::vector<std::string>{"Agreement_checkBox"}));
    agreement->OnClick();
    EXPECT_EQ(Engine::Prefs::GetInt("Agreement_checkBox", -1), 0);
    // Both clicks on the agreement count, whether sent as a message or called directly. The other
    // box's three do not.
    EXPECT_EQ(clicks, 2);

    agreement->Checked(true);
    EXPECT_TRUE(agreement->checkItem->ActiveSelf());
}

// Adds a window manager and a menu table with one row, id 77, so any other id is unknown.
class MenuButtonTest : public InputControlsTest {
protected:
    void SetUp() override {
        InputControlsTest::SetUp();
        root->SetName("UIRoot-Mix"); // the window manager keeps only the game's own root on
        UI::MenuConfig row;
        row.menuId = 77;
        row.name = "Bag";
        row.assetName = "btn_bag";
        table.Add(row);
        manager = GameObject::Create("Menus", root)->AddComponent<UI::MenuManager>();
        // The manager gets a pointer to the fixture's own table and not a copy, so the table has
        // to outlive the manager's use of it.
        manager->menuConfigProvider = [this] { return &table; };
    }
    CommonMenuButton* MakeButton() {
        GameObject* object = GameObject::Create("MenuButton", root);
        object->SetActive(false);
        auto* button = object->AddComponent<CommonMenuButton>();
        button->menuManager = manager;
        button->buttonSprite = GameObject::Create("Sprite", object)->AddComponent<Engine::UISprite>();
        button->nameLabel = GameObject::Create("Name", object)->AddComponent<Engine::UILabel>();
        // These old values make it visible whether a button has taken its look from a row or left
        // it alone.
        button->buttonSprite->spriteName = "old";
        button->nameLabel->text("old");
        object->SetActive(true);
        return button;
    }

    UI::MenuConfigTable table;
    UI::MenuManager* manager = nullptr;
};

TEST_F(MenuButtonTest, TakesItsLookFromTheMenuRowAndReportsClicks) {
    CommonMenuButton* button = MakeButton();
    button->source(77);
    EXPECT_EQ(button->buttonSprite->spriteName, "btn_bag");
    EXPECT_EQ(button->nameLabel->text(), "Bag");
    button->ButtonName("My bag");
    EXPECT_EQ(button->nameLabel->text(), "My bag");
    button->ButtonName("");
    EXPECT_EQ(button->nameLabel->text(), "Bag");

    std::vector<int> clicked;
    // A null row is recorded as -1, so a click without a row would show up as a wrong id and not
    // crash the test.
    button->OnButtonClick = [&](const UI::MenuConfig* row) { clicked.push_back(row ? row->menuId : -1); };
    button->GetGameObject()->SendMessage("OnClick");
    EXPECT_EQ(clicked, (std::vector<int>{77}));
}

// An id without a row is not an error: the button keeps its look, has no config, and both ways to
// open a menu leave nothing waiting to load.
TEST_F(MenuButtonTest, UnknownMenuKeepsTheLookAndOpensNothing) {
    CommonMenuButton* button = MakeButton();
    button->source(5);
    EXPECT_EQ(button->buttonSprite->spriteName, "old");
    EXPECT_EQ(button->nameLabel->text(), "old");
    EXPECT_EQ(button->Config(), nullptr);
    button->OpenMenu();
    button->OpenMenuCache();
    EXPECT_FALSE(manager->IsMenuWaitLoad(5));
}

TEST_F(MenuButtonTest, FixedListOfMenuIdsFillsARowOfButtons) {
    GameObject* listObject = GameObject::Create("Row", root);
    CommonMenuButton* templ = MakeButton();
    // Moved under the list before the list component is added, so the template becomes the first
    // cell and only the second is cloned.
    templ->GetGameObject()->SetParent(listObject);
    auto* list = listObject->AddComponent<CommonList<CommonMenuButton, int>>();
    list->source({77, 77});
    Frames(1);
    ASSERT_EQ(list->cells.size(), 2u);
    EXPECT_EQ(list->cells[1]->nameLabel->text(), "Bag");
    // The clone has to refer to its own label. With a reference to the template's label, both
    // cells would write to the same text.
    EXPECT_NE(list->cells[1]->nameLabel, templ->nameLabel);
}

// Button i starts i × 0.1 s after Show and travels for 0.3 s, so the last of four starts at 0.3 s
// and arrives at 0.6 s. Buttons stay hidden until their start, and the locker is on for as long as
// the animation runs.
TEST_F(InputControlsTest, RowMenuBringsButtonsInOneAfterAnother) {
    GameObject* menuObject = GameObject::Create("Menu", root);
    auto* menu = menuObject->AddComponent<AlongsideMenu>();
    menu->container = GameObject::Create("Container", menuObject)->AddComponent<Engine::UIWidget>();
    GameObject* buttonTemplate = GameObject::Create("Button", root);
    buttonTemplate->AddComponent<Engine::UIWidget>()->SetDimensions(100, 40);
    GameObject::Create("Label", buttonTemplate)->AddComponent<Engine::UILabel>();
    GameObject::Create("mole", buttonTemplate)->SetActive(false);
    menu->btnPrefab = buttonTemplate;
    menu->nameList = {" Chat ", "Mail", "Friends", "Guild"};
    menu->padding = 20;
    menu->targetY = 30.f;
    menu->animPosition = true;
    menu->movement = {0.f, -50.f, 0.f};
    menu->animlength = 0.3f;
    menu->timespace = 0.1f;
    menu->locker = GameObject::Create("Locker", root);
    int hidden = 0;
    menu->OnMenuHide = [&] { ++hidden; };
    menu->InitButton();
    ASSERT_EQ(menu->btnList.size(), 4u);
    // The name was given with spaces around it, which are trimmed for the label.
    EXPECT_EQ(menu->btnList[0]->GetGameObject()->GetComponentInChildren<Engine::UILabel>()->text(), "Chat");
    // 4 × 100 + 3 × 20 = 460 wide, centred on 0.
    EXPECT_FLOAT_EQ(menu->destpos[0].x - menu->btnList[0]->width() * menu->btnList[0]->pivotOffset().x,
                    -230.f);
    // The start position is the target minus the movement: 30 - (-50) = 80.
    EXPECT_FLOAT_EQ(menu->srcpos[2].y, 80.f);

    menu->Show(nullptr);
    EXPECT_TRUE(menu->locker->ActiveSelf());
    // At 0.25 s the first button is on its way, and the fourth still has 0.05 s to wait.
    Frames(5, 0.05); // 0.25 s
    EXPECT_FALSE(menu->btnList[3]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(menu->btnList[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(menu->IsAnimating());
    Frames(6, 0.05); // 0.55 s
    EXPECT_TRUE(menu->btnList[3]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(menu->IsAnimating());
    Frames(1, 0.05); // 0.6 s: done
    EXPECT_FALSE(menu->IsAnimating());
    EXPECT_FALSE(menu->locker->ActiveSelf());
    EXPECT_FLOAT_EQ(menu->btnList[3]->GetGameObject()->LocalPosition().y, 30.f);

    menu->SetMole(2, true);
    // Index 9 is past the four buttons and has to be ignored without harm.
    menu->SetMole(9, true);
    EXPECT_TRUE(menu->btnList[2]->GetGameObject()->FindChild("mole")->ActiveSelf());
    menu->ClickBlank();
    EXPECT_EQ(hidden, 1);
}

// The buttons come from the template by name and are not cloned from a prefab. Their resting
// places are the targets, and the copy has to work with its own children, not with those of the
// built template.
TEST_F(InputControlsTest, ATemplatesRowMenuBringsInTheButtonsItHoldsFromWhereTheyRestInACopy) {
    RegisterPopupMenuTemplates();
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(
        R"({"prefab": "UI/Test/Side", "root": {"name": "Side", "children": [{"name": "Menu", "active": false,
            "components": [{"type": "Vek.Module.Widgets.AlongsideMenu", "buttons": "A,B", "movement": "-40,0",
                            "fromAlpha": "0", "fromScale": "0.5", "timespace": "0.1", "animlength": "0.2"}],
            "children": [{"name": "A", "pos": [0, 20], "components": [{"type": "UISprite", "width": 80, "height": 30}]},
                         {"name": "B", "pos": [0, -20], "components": [{"type": "UISprite", "width": 80, "height": 30}]}]}]}})",
        &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* window = Engine::Object::Instantiate(*built, root);
    window->SetActive(true);
    auto* menu = window->GetComponentAt<AlongsideMenu>("Menu");
    ASSERT_NE(menu, nullptr);
    // Show fills the button list by itself here, without a call to InitButton.
    menu->Show(nullptr);
    ASSERT_EQ(menu->btnList.size(), 2u);
    EXPECT_EQ(menu->btnList[1]->GetGameObject(), window->FindChild("Menu/B")) << "the copy's own buttons";
    Frames(1, 0.05);
    GameObject* a = window->FindChild("Menu/A");
    // The button starts at 0 - (-40) = 40. After 0.05 of 0.2 s it has covered a quarter of the
    // way, 10 units, and stands at 30.
    EXPECT_FLOAT_EQ(a->LocalPosition().x, 30.f) << "a quarter of the way in, travelling left";
    EXPECT_FALSE(window->FindChild("Menu/B")->ActiveSelf()) << "the second waits its turn";
    // This brings the time to 0.35 s, past the 0.1 + 0.2 s at which the second button arrives.
    // Position, scale and alpha must then be back at their resting values.
    Frames(6, 0.05);
    EXPECT_FALSE(menu->IsAnimating());
    EXPECT_EQ(a->LocalPosition(), (Engine::Vector3{0.f, 20.f, 0.f}));
    EXPECT_EQ(a->LocalScale(), Engine::Vector3::One());
    EXPECT_FLOAT_EQ(menu->btnList[1]->alpha(), 1.f);
}

TEST_F(InputControlsTest, CircleMenuFansOutAtMostFourButtons) {
    GameObject* menuObject = GameObject::Create("Circle", root);
    auto* menu = menuObject->AddComponent<CircleMenu>();
    menu->body = GameObject::Create("Body", menuObject);
    menu->spriteBG = GameObject::Create("Bg", menu->body)->AddComponent<Engine::UIWidget>();
    menu->prefab = GameObject::Create("Icon", root);
    // Five names are given on purpose, one more than the menu accepts. The fifth gets no icon.
    menu->iconNames = {"a", "b", "c", "d", "e"};
    menu->appear = 0.2f;
    menu->offset = {0.f, 10.f, 0.f};
    menu->InitButton();
    ASSERT_EQ(menu->icons.size(), 4u);
    GameObject* anchor = GameObject::Create("Anchor", root);
    anchor->SetLocalPosition({100.f, 50.f, 0.f});
    menu->Show(anchor);
    // The body goes to the anchor plus the offset: (100, 50) + (0, 10).
    EXPECT_FLOAT_EQ(menu->body->LocalPosition().x, 100.f);
    EXPECT_FLOAT_EQ(menu->body->LocalPosition().y, 60.f);
    // 0.1 s of the 0.2 s have passed, so the background stands at half its scale and the icons are
    // still on their way out.
    Frames(2, 0.05); // half-way
    EXPECT_NEAR(menu->icons[1]->LocalPosition().y, 60.f, 0.01f);
    EXPECT_NEAR(menu->spriteBG->GetGameObject()->LocalScale().x, 0.5f, 0.01f);
    Frames(3, 0.05);
    EXPECT_FLOAT_EQ(menu->icons[2]->LocalPosition().x, 120.f);
    EXPECT_FLOAT_EQ(menu->spriteBG->GetGameObject()->LocalScale().x, 1.f);
    // A click on the menu's own object closes it by switching the whole object off.
    menuObject->SendMessage("OnClick");
    EXPECT_FALSE(menuObject->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Widgets
