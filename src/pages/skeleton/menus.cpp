/*
 * Builds the File, Help and Profiles menus on a window's menu bar and fills the two profile lists
 * from the stored profiles. An entry's command runs only when no waiting window blocks it. The
 * ProfilesMenu constructor makes just greyed placeholders for the lists; they fill when
 * doEditProfiles, doLoadProfiles or refresh runs. Editing and loading both go through the
 * program's one shared profile.
 */
#include "menus.h"

#include <QMenuBar>

#include "toolkit/controls.h"

namespace tavro {

namespace {

// An item's command; a press on it beneath a waiting window is refused (see
// refusedBeneathAWait), as for every button.
QAction *addItem(Window &window, QMenu *menu, const QString &objectName, const QString &caption,
                 const QKeySequence &shortcut, const Command &command)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    action->setEnabled(static_cast<bool>(command));
    // The menu is the connection's context object, so the connection ends with the menu and the
    // captured window reference is not used after that.
    if (command)
        QObject::connect(action, &QAction::triggered, menu, [&window, command] {
            if (!refusedBeneathAWait(&window))
                command();
        });
    return action;
}

void addSeparator(QMenu *menu, const QString &objectName)
{
    menu->addSeparator()->setObjectName(objectName);
}

// Menu captions show profile names as typed: an "&" is a character, not an access key.
QString menuText(const QString &text)
{
    // "Smith & Co" becomes "Smith && Co", which Qt draws with a single "&"; left alone, the "&"
    // would vanish and mark an access key.
    QString escaped = text;
    return escaped.replace("&", "&&");
}

} // namespace

// The shortcuts are given as keys, not as text: reading "Ctrl+N" goes through the
// translation of every key name, once for each menu of each page opened.
void addFileMenu(Window &window, const FileCommands &c, const MenuCaptions &captions)
{
    // The bar is made on the first request, and menus stand in it in the order these functions are
    // called.
    QMenu *menu = window.menuBar()->addMenu("&File");
    menu->setObjectName("mnuFile");
    addItem(window, menu, "mnuNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), c.fileNew);
    addItem(window, menu, "mnuOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), c.open);
    addSeparator(menu, "mnuSaveDash");
    addItem(window, menu, "mnuSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), c.save);
    addItem(window, menu, "mnuSaveAs", captions.saveAs, QKeySequence(), c.saveAs);
    addSeparator(menu, "mnuExitDash");
    addItem(window, menu, "mnuExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_F4), c.exit);
}

void addHelpMenu(Window &window, Wizard &wizard, const HelpCommands &c,
                 const MenuCaptions &captions)
{
    QMenu *menu = window.menuBar()->addMenu(captions.help);
    menu->setObjectName("mnuHelp");
    Program &program = wizard.program;
    addItem(window, menu, c.contentsName, "Contents and Index", QKeySequence(Qt::Key_F1), [&program] {
        program.desktop.showHelp(program.folder.helpFile(), "About_Tavrolune_Software\\Welcome.htm");
    });
    addItem(window, menu, "mnuCirc", "Circulars", QKeySequence(), c.circulars);
    addItem(window, menu, "mnuAbout", "About Tavrolune Copyright", QKeySequence(),
            [&wizard] { wizard.open(Page::frmAbout); });
}

ProfilesMenu::ProfilesMenu(Window &window, Wizard &wizard, Options options)
    : QObject(&window), window_(window), wizard_(wizard), options_(std::move(options))
{
    QMenu *menu = window.menuBar()->addMenu(options_.menuCaption);
    menu->setObjectName(options_.menuName);

    bool greyed = options_.greyed;
    QAction *newItem = addItem(window, menu, "mnuNewProf", "New", QKeySequence(),
                               greyed ? Command() : Command([this] { newProfile(); }));
    newItem->setEnabled(!greyed);

    edit_ = menu->addMenu(options_.editCaption);
    edit_->setObjectName("mnuEditProf");
    edit_->menuAction()->setObjectName("mnuEditProf");
    QAction *first = edit_->addAction("Profiles");
    first->setObjectName("mnuProfiles(0)");
    first->setEnabled(false);
    editGreyedByDesign_ = greyed;
    edit_->setEnabled(!greyed);

    load_ = menu->addMenu(options_.loadCaption);
    load_->setObjectName("mnuLoadProf");
    load_->menuAction()->setObjectName("mnuLoadProf");
    QAction *firstLoad = load_->addAction(options_.load == Load::None ? QString() : "Profiles");
    firstLoad->setObjectName(options_.load == Load::None ? "mnuLoadProf(0)" : "mnuProfilesLoad(0)");
    firstLoad->setEnabled(false);
    // Kept apart from the menu's current state, because rebuild also greys an empty list and must
    // know later whether it may enable it again.
    loadGreyedByDesign_ = greyed || options_.load != Load::Active;
    load_->setEnabled(!loadGreyedByDesign_);
}

void ProfilesMenu::rebuild(QMenu *menu, const QString &itemName, bool greyedByDesign,
                           void (ProfilesMenu::*onItem)(const QString &))
{
    QList<QAction *> items = menu->actions();
    // Only the first action survives a rebuild. The others leave the menu at once but are deleted
    // later, so an item whose click is still being handled is not destroyed under it.
    for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
        menu->removeAction(items[i]);
        items[i]->deleteLater();
    }
    QAction *first = items.isEmpty() ? menu->addAction("Profiles") : items[0];
    first->setEnabled(false);
    first->setVisible(true);
    // The kept action may still hold its connection from the last rebuild; without this, one click
    // would also act on the profile it named before.
    disconnect(first, &QAction::triggered, this, nullptr);

    std::vector<std::string> names = wizard_.program.profiles.listProfiles();
    if (names.empty()) {
        menu->setEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        QString profileName = QString::fromStdString(names[i]);
        // Three names reuse the first action and add two more, with object names ending in (0),
        // (1) and (2).
        QAction *item = i == 0 ? first : menu->addAction(QString());
        // Only the caption is escaped; the handler keeps the plain name, from which the profile's
        // path is found.
        item->setText(menuText(profileName));
        item->setObjectName(QString("%1(%2)").arg(itemName).arg(i));
        item->setEnabled(true);
        if (onItem)
            connect(item, &QAction::triggered, this, [this, onItem, profileName] {
                if (!refusedBeneathAWait(&window_))
                    (this->*onItem)(profileName);
            });
    }
    // A list that gains its first profile becomes available, unless the window's
    // design greys it.
    menu->setEnabled(!greyedByDesign);
}

void ProfilesMenu::doEditProfiles()
{
    rebuild(edit_, "mnuProfiles", editGreyedByDesign_, &ProfilesMenu::editProfile);
}

void ProfilesMenu::doLoadProfiles()
{
    if (options_.load == Load::None)
        return;
    // A list greyed by design still receives the names, but its items get no handler.
    rebuild(load_, "mnuProfilesLoad", loadGreyedByDesign_,
            options_.load == Load::Active ? &ProfilesMenu::loadProfile : nullptr);
}

void ProfilesMenu::refresh()
{
    doLoadProfiles();
    doEditProfiles();
}

void ProfilesMenu::newProfile()
{
    // When an open editor does not agree, nothing has been touched yet, and the callback can start
    // this method again from the top. The guarded pointer covers the case that the window, and
    // with it this menu, has gone meanwhile.
    if (!wizard_.mayRefill(Page::frmNewProfile, [self = QPointer(this)] {
            if (self)
                self->newProfile();
        }))
        return;
    Program &program = wizard_.program;
    program.profile.clear();
    program.work.profile_caller_form = pageName(window_.page());
    wizard_.open(Page::frmNewProfile);
}

void ProfilesMenu::editProfile(const QString &name)
{
    if (!wizard_.mayRefill(Page::frmNewProfile, [self = QPointer(this), name] {
            if (self)
                self->editProfile(name);
        }))
        return;
    Program &program = wizard_.program;
    if (!program.profiles.openProfile(program.profiles.pathOf(name.toStdString())))
        return;
    // A window about to close is named as the one being replaced, so the editor need not step
    // aside from its position.
    wizard_.open(Page::frmNewProfile, options_.closeAfterEdit ? &window_ : nullptr);
    // leave() hides the window and defers its deletion, so this menu, which is its child, outlives
    // the call.
    if (options_.closeAfterEdit)
        window_.leave();
}

void ProfilesMenu::loadProfile(const QString &name)
{
    Program &program = wizard_.program;
    // A profile that cannot be opened leaves the page's boxes as they were.
    if (!program.profiles.openProfile(program.profiles.pathOf(name.toStdString())))
        return;
    if (options_.copyProfile)
        options_.copyProfile(program.profile);
}

} // namespace tavro
