// The game window's menu bar, which holds the game while it is in use.
#pragma once

#include <QMenuBar>

// Qt's menu bar keeps the keyboard after a menu of it has closed with Esc,
// and takes it at a lone tap of Alt: the arrows then move between its titles
// and Down or Enter opens a menu, as on the original platform, where the bar
// shows it by its highlighted title and the game stands still in the menu's
// loop. Some styles (Fusion among them) draw a title highlighted only while
// its menu is open; this bar highlights it whenever it holds the keyboard.
// Esc gives the keyboard back, and so does a click in the well or the panel:
// the click gives the focus to the game window, which takes keys from clicks
// too, and the bar leaves its keyboard mode as it loses the focus.
//
// The bar's menus open from the game's other windows too (their Alt and a
// letter), and there Qt's bar can be left in a state the player never sees:
// in keyboard mode while another window has the keyboard (Esc in such a
// menu), or holding the game window's focus after its keyboard mode ended
// (a menu command that closed the window it was opened from). The bar
// settles both as they arise, so it holds the keyboard exactly while it
// shows so.
class TMenuBar : public QMenuBar {
public:
    explicit TMenuBar(QWidget* window);

    // A menu of the bar is open, or the bar holds the keyboard.
    bool InUse() const;
    // The bar holds the keyboard: the window's keys go to it, and its title
    // is highlighted.
    bool HoldsKeyboard() const { return hasFocus() && activeAction() != nullptr; }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void actionEvent(QActionEvent* event) override;

private:
    bool MenuOpen() const;
    // Ends a keyboard mode the bar cannot hold, and gives back a focus it
    // holds without one.
    void Settle();
};
