/*
 * Fills a page's boxes from a profile, following the page's table line by line. A text passes the
 * box's own filter before it is set, and refusals are gathered so that their messages appear after
 * the whole table is done.
 */
#include "profile_copy.h"

#include <QStringList>
#include <type_traits>

#include "core/desktop.h"
#include "core/profile.h"
#include "toolkit/controls.h"

namespace tavro {

namespace {

// Puts one text into a box; returns the refusal message, or an empty text when the
// text went in.
template <class Box> QString put(Box *box, const std::string &text, const char *separator)
{
    QString refusal;
    std::optional<QString> passed =
        box->filter().admitWhole(QString::fromStdString(text), std::is_same_v<Box, TextArea>, refusal);
    if (!passed)
        return refusal;
    std::string added = passed->toStdString(), now = box->value();
    // With "; " as separator, a box holding "A" that takes "B" ends as "A; B".
    box->setValue(separator && !now.empty() ? now + separator + added : added);
    return {};
}

} // namespace

std::string ProfileText::of(const Profile &profile) const
{
    // Each constructor sets one of the two pointers, so a null field means the text is composed.
    return field_ ? profile.*field_ : compose_(profile);
}

std::string fullName(const Profile &profile) { return profile.prof_fname + " " + profile.prof_lname; }

void copyProfile(QWidget *page, std::span<const ProfileCopy> table, const Profile &profile,
                 const WorkRecord &work, Desktop &desktop)
{
    QStringList refusals;
    for (const ProfileCopy &copy : table) {
        if (copy.when && !copy.when(work))
            continue;
        QWidget *box = page->findChild<QWidget *>(copy.box);
        // isVisibleTo asks whether the box would show if the page did, so greyed boxes are
        // recognised even while the page itself is off screen.
        if (!box || (box->isVisibleTo(page) && !box->isEnabled() && !copy.whileGreyed))
            continue;
        std::string text = copy.text.of(profile);
        QString refusal;
        if (auto *line = qobject_cast<TextBox *>(box))
            refusal = put(line, text, copy.separator);
        else if (auto *area = qobject_cast<TextArea *>(box))
            refusal = put(area, text, copy.separator);
        if (!refusal.isEmpty() && !refusals.contains(refusal))
            refusals.append(refusal);
    }
    for (const QString &refusal : refusals)
        desktop.showMessage(refusal.toStdString());
}

} // namespace tavro
