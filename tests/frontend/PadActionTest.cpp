// What a controller's press does in the game, with the menu bar in use, and
// in a dialog.
#include "core/VirtualKeys.h"
#include "frontend/PadKeys.h"

#include <gtest/gtest.h>

namespace {

using TKind = TPadAction::TKind;

TEST(PadAction, EachPressActsAsItsKeyInTheGameAsADialogButtonInADialog) {
    struct Case {
        TPadButton button;
        TPadScene scene;
        bool gameRunning;
        TPadAction expected;
    } cases[] = {
        {TPadButton::Left, TPadScene::Game, true, {TKind::GameKey, VirtualKey::Left}},
        {TPadButton::Right, TPadScene::Game, true, {TKind::GameKey, VirtualKey::Right}},
        {TPadButton::Down, TPadScene::Game, true, {TKind::GameKey, VirtualKey::Down}},
        {TPadButton::A, TPadScene::Game, true, {TKind::GameKey, VirtualKey::Control}},
        {TPadButton::B, TPadScene::Game, true, {TKind::GameKey, VirtualKey::Shift}},
        {TPadButton::Back, TPadScene::Game, true, {TKind::GameKey, VirtualKey::Escape}},
        // Start starts a game, and pauses or resumes one that runs.
        {TPadButton::Start, TPadScene::Game, false, {TKind::GameKey, VirtualKey::Space}},
        {TPadButton::Start, TPadScene::Game, true, {TKind::GameKey, VirtualKey::Pause}},
        // An open menu holds the game, as a dialog does.
        {TPadButton::Left, TPadScene::Held, true, {}},
        {TPadButton::Start, TPadScene::Held, false, {}},
        // A dialog's two buttons; the rest does nothing there.
        {TPadButton::A, TPadScene::Dialog, true, {TKind::DialogOk}},
        {TPadButton::B, TPadScene::Dialog, false, {TKind::DialogCancel}},
        {TPadButton::Start, TPadScene::Dialog, false, {}},
        {TPadButton::Down, TPadScene::Dialog, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadAction(c.button, c.scene, c.gameRunning), c.expected)
            << int(c.button) << " in scene " << int(c.scene);
    }
}

} // namespace
