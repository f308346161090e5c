// Menu bars and their items, shared by every window that shows them.
#include "framework/widgets/Menus.h"

#include "framework/widgets/Application.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// The item of that name among items or anywhere below them.
MenuItem* findItem(const QList<MenuItem*>& items, const QString& name)
{
    // Depth first: an item is compared before the items below it, and those before its next
    // sibling, so of two items with one name the first in that order is found.
    for (MenuItem* item : items) {
        if (item->Name() == name)
            return item;
        if (MenuItem* found = findItem(item->children(), name))
            return found;
    }
    return nullptr;
}

} // namespace

MenuItem::MenuItem(QObject* parent, const QString& name, const QString& text, const QString& shortcut, QAction* action)
    : QObject(parent), text_(text), shortcut_(shortcut), action_(action)
{
    setObjectName(name);
}

bool MenuItem::Checked() const
{
    return action_->isChecked();
}

void MenuItem::setChecked(bool checked)
{
    // Qt shows no mark on an action that is not checkable. Once checkable, the action flips its
    // own mark when chosen, before triggered reaches dispatchMenuItem.
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::setText(const QString& text)
{
    text_ = text;
    action_->setText(text);
}

bool MenuItem::Enabled() const
{
    return action_->isEnabled();
}

void MenuItem::setEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

MenuItem* MenuItem::Child(const QString& name) const
{
    return findItem(children_, name);
}

// Needs a menu_ to add to, as the items from MenuBar::addMenu have. The action belongs to that
// menu, the new item to this one.
MenuItem& MenuItem::addItem(const QString& name, const QString& text, const QString& shortcut, Role role)
{
    auto* action = new QAction(text, menu_);
    // PortableText reads "Ctrl+Z" alike in every language; an empty string gives no shortcut.
    action->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
    // NoRole is set outright, since by default Qt on macOS may move an item to the application
    // menu because of its text.
    action->setMenuRole(role == Role::Quit    ? QAction::QuitRole
                        : role == Role::About ? QAction::AboutRole
                                              : QAction::NoRole);
    menu_->addAction(action);
    auto* item = new MenuItem(this, name, text, shortcut, action);
    children_.append(item);
    // With the item as context, the connection ends with it, so the captured pointer is not used
    // after that.
    QObject::connect(action, &QAction::triggered, item, [item] { dispatchMenuItem(*item); });
    return *item;
}

void MenuItem::addSeparator(const QString& name)
{
    children_.append(new MenuItem(this, name, QStringLiteral("-"), {}, menu_->addSeparator()));
}

MenuBar::MenuBar(QObject* parent) : QObject(parent) {}

// The menus have no parent and a QMenuBar does not own those added to it, so they are deleted
// here, while the items that point to them still exist.
MenuBar::~MenuBar()
{
    for (MenuItem* menu : menus_)
        delete menu->menu_;
}

MenuItem* MenuBar::Child(const QString& name) const
{
    return findItem(menus_, name);
}

// Each bar shows the same QMenu objects, so a change to an item appears in every window at once.
QMenuBar* MenuBar::createWidget(QWidget* parent) const
{
    auto* bar = new QMenuBar(parent);
    for (MenuItem* menu : menus_)
        bar->addMenu(menu->menu_);
    return bar;
}

MenuItem& MenuBar::addMenu(const QString& name, const QString& text)
{
    auto* menu = new QMenu(text);
    // The item wraps the menu's own action, so setText and setEnabled on it change the title in
    // the bar.
    auto* item = new MenuItem(this, name, text, {}, menu->menuAction());
    item->menu_ = menu;
    menus_.append(item);
    return *item;
}

// An unknown name is recorded in unbound_ and its handler dropped; the message is returned,
// nullopt meaning success.
std::optional<QString> MenuHandlers::add(const MenuBar& bar, const QString& itemName, std::function<bool()> handler)
{
    if (!bar.Child(itemName)) {
        unbound_.append(itemName);
        const QString failure = u"The menu bar has no item named \"%1\" to bind a handler to"_s.arg(itemName);
        qWarning("%s", qUtf8Printable(failure));
        return failure;
    }
    handlers_.append({itemName, std::move(handler)});
    return std::nullopt;
}

bool MenuHandlers::has(const QString& itemName) const
{
    return std::any_of(handlers_.cbegin(), handlers_.cend(), [&](const auto& h) { return h.first == itemName; });
}

// The first handler added under a name wins. False means either that the handler returned it or
// that there is none; has() tells these apart.
bool MenuHandlers::run(const QString& itemName) const
{
    for (const auto& [name, handler] : handlers_) {
        if (name == itemName)
            return handler();
    }
    return false;
}

QStringList MenuHandlers::names() const
{
    QStringList result;
    for (const auto& handler : handlers_)
        result.append(handler.first);
    return result;
}

void addEditItems(MenuItem& edit, const QString& firstSeparator, const QString& secondSeparator)
{
    edit.addItem(u"EditUndo"_s, u"&Undo"_s, u"Ctrl+Z"_s);
    edit.addSeparator(firstSeparator);
    edit.addItem(u"EditCut"_s, u"Cu&t"_s, u"Ctrl+X"_s);
    edit.addItem(u"EditCopy"_s, u"&Copy"_s, u"Ctrl+C"_s);
    edit.addItem(u"EditPaste"_s, u"&Paste"_s, u"Ctrl+V"_s);
    edit.addItem(u"EditClear"_s, u"Clear"_s);
    edit.addSeparator(secondSeparator);
    edit.addItem(u"EditSelectAll"_s, u"Select &All"_s, u"Ctrl+A"_s);
}
