#pragma once
// Profiles > Load. Each page declares, in one table, which of its boxes take which
// text of a profile; the skeleton copies by that table, by one rule on every page.

#include <span>
#include <string>

class QWidget;

namespace tavro {

class Desktop;
struct Profile;
struct WorkRecord;

// A text of a profile: one of its fields, or a text composed of several.
class ProfileText {
public:
    ProfileText(std::string Profile::*field) : field_(field) {}
    ProfileText(std::string (*compose)(const Profile &)) : compose_(compose) {}
    std::string of(const Profile &profile) const;

private:
    std::string Profile::*field_ = nullptr;
    std::string (*compose_)(const Profile &) = nullptr;
};

// A person's name as every page takes it: the first name, a blank and the last name
// (the blank also when either is empty).
std::string fullName(const Profile &profile);

// A box of a page and the profile text it takes.
struct ProfileCopy {
    const char *box; // the box's name
    ProfileText text;
    // A box that collects several entries takes the text after what it holds and this
    // separator, or the text alone while it is empty. Null: the text replaces the box's.
    const char *separator = nullptr;
    // The box takes its text only while this holds (null: always).
    bool (*when)(const WorkRecord &) = nullptr;
    // The box takes its text even while it is shown greyed.
    bool whileGreyed = false;
};

// Copies the profile into the boxes of `page` by `table`. A text goes into its box
// as a paste goes in, but whole: a text holding a character the box refuses leaves
// the box as it was, with the box's own message (each message shown once), while
// the other boxes take theirs; a text is never cut to the box's length. A box shown
// greyed takes nothing, unless its line says `whileGreyed`; a hidden box takes its text.
void copyProfile(QWidget *page, std::span<const ProfileCopy> table, const Profile &profile,
                 const WorkRecord &work, Desktop &desktop);

} // namespace tavro
