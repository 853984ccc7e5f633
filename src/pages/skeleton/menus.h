#pragma once
// The File, Profiles and Help menus that the pages and the shell windows share.

#include <QMenu>
#include <QObject>
#include <functional>

#include "wizard.h"

namespace tavro {

struct Profile;

// A command of a menu; an empty one is greyed and does nothing.
using Command = std::function<void()>;

// The captions of the File and Help menus that a few windows' designs word
// otherwise ("&" marks the access key).
struct MenuCaptions {
    QString saveAs = "Save &As...";
    QString help = "&Help";
};

struct FileCommands {
    Command fileNew, open, save, saveAs, exit;
};
void addFileMenu(Window &window, const FileCommands &commands, const MenuCaptions &captions = {});

struct HelpCommands {
    QString contentsName = "mnuHelpContents";
    Command circulars; // greyed when empty
};
void addHelpMenu(Window &window, Wizard &wizard, const HelpCommands &commands,
                 const MenuCaptions &captions = {});

// Profiles > New, Profiles > Edit with the list of profiles, and Profiles > Load.
class ProfilesMenu : public QObject {
    Q_OBJECT
public:
    enum class Load {
        None,   // an empty, greyed item
        Active, // a list whose items copy a profile into the page
        Greyed, // a list that is greyed from the start and does nothing
    };
    struct Options {
        QString menuName = "Profiles";
        QString menuCaption = "&Profiles";
        QString editCaption = "&Edit";
        QString loadCaption = "&Load";
        Load load = Load::None;
        // What a Load item copies into the page.
        std::function<void(const Profile &)> copyProfile;
        // The whole menu greyed from the start (some recommendation pages, the print page).
        bool greyed = false;
        // The opening screen closes itself once Edit has opened the editor.
        bool closeAfterEdit = false;
        // Whether the Save Profile dialog refreshes these lists after a profile was
        // saved from this window (the interview's recommendation pages are left alone).
        bool refreshedAfterSave = true;
    };

    ProfilesMenu(Window &window, Wizard &wizard, Options options);

    // Rebuild the Edit and Load lists from the profiles folder.
    void doEditProfiles();
    void doLoadProfiles();
    // What the Save Profile dialog asks of the window: Load first, then Edit.
    void refresh();
    bool refreshedAfterSave() const { return options_.refreshedAfterSave; }

    QMenu *editMenu() const { return edit_; }
    QMenu *loadMenu() const { return load_; }

private:
    void rebuild(QMenu *menu, const QString &itemName, bool active, void (ProfilesMenu::*onItem)(const QString &));
    void editProfile(const QString &name);
    void loadProfile(const QString &name);
    void newProfile();

    Window &window_;
    Wizard &wizard_;
    Options options_;
    QMenu *edit_ = nullptr;
    QMenu *load_ = nullptr;
    bool editGreyedByDesign_ = false;
    bool loadGreyedByDesign_ = false;
};

} // namespace tavro
