// Menu bars and their items, shared by every window that shows them.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MenuBar;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuItem final : public QObject
{
    Q_OBJECT

public:
    enum class Role { Plain, Quit, About };

    QString Name() const { return objectName(); }
    QString Text() const { return text_; }
    void setText(const QString& text);
    QString KeyboardShortcut() const { return shortcut_; }
    bool Checked() const;
    // The first change of the check mark makes the item one that can carry it.
    void setChecked(bool checked);
    bool Enabled() const;
    void setEnabled(bool enabled);

    // Children of a menu, in order; the item of that name anywhere below this one.
    const QList<MenuItem*>& children() const { return children_; }
    MenuItem* Child(const QString& name) const;

    MenuItem& addItem(const QString& name, const QString& text, const QString& shortcut = {}, Role role = Role::Plain);
    void addSeparator(const QString& name);

    QAction* action() const { return action_; }

private:
    friend class MenuBar;
    MenuItem(QObject* parent, MenuBar& bar, const QString& name, const QString& text, const QString& shortcut,
             QAction* action);

    MenuBar& bar_;
    QString text_;
    QString shortcut_;
    QAction* action_;
    QMenu* menu_ = nullptr;
    QList<MenuItem*> children_;
};

class MenuBar : public QObject
{
    Q_OBJECT

public:
    ~MenuBar() override;

    const QList<MenuItem*>& menus() const { return menus_; }
    // The menu or item of that name.
    MenuItem* Child(const QString& name) const;
    // A menu bar widget over these shared menus, for one window.
    QMenuBar* createWidget(QWidget* parent) const;

Q_SIGNALS:
    // Raised when the player chooses one of the bar's items, in any window that shows it; whoever
    // serves the bar decides which handler runs.
    void chosen(const MenuItem& item);

protected:
    explicit MenuBar(QObject* parent);
    MenuItem& addMenu(const QString& name, const QString& text);

private:
    QList<MenuItem*> menus_;
};

// The standard Edit items, which the framework serves on the focused text control. Each bar names
// its separators in its own way.
void addEditItems(MenuItem& edit, const QString& firstSeparator, const QString& secondSeparator);

// Takes a binding's result where the program binds its own items: an item missing from its bar is
// a fault of the program's tables, which stops a build with assertions at its first start, with
// the reason. Without them the binding has been logged, and the item runs no handler of the caller.
void expectBound(const std::optional<QString>& unbound);

// Handlers of menu items, registered by item name.
class MenuHandlers final
{
public:
    // Binds a handler to the item of that name in bar; why it could not be bound when the bar has
    // no such item. A failed binding is also kept, for unboundNames().
    [[nodiscard]] std::optional<QString> add(const MenuBar& bar, const QString& itemName,
                                             std::function<bool()> handler);
    bool has(const QString& itemName) const;
    // Runs the handler; its result, false when there is none.
    bool run(const QString& itemName) const;
    QStringList names() const;
    // The item names that bindings asked for and the bar did not have.
    const QStringList& unboundNames() const { return unbound_; }

private:
    QList<std::pair<QString, std::function<bool()>>> handlers_;
    QStringList unbound_;
};
