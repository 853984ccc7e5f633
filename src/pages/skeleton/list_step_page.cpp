/*
 * Walks a wizard through a packed list one record per visit, and handles the count boxes that size
 * such lists. A step page enters its record on load, and its target methods shift the cursor or
 * leave the list. Position and came-back flag live in the work record, so they carry over between
 * page objects.
 */
#include "list_step_page.h"

#include "checks.h"

namespace tavro {

ListStepPage::ListStepPage(Wizard &wizard, Page page, Options options, ListCursor cursor)
    : ListStepPage(wizard, page, std::move(options), cursor, {page, page})
{
}

ListStepPage::ListStepPage(Wizard &wizard, Page page, Options options, ListCursor cursor, RecordPages pages)
    : WizardPage(wizard, page, std::move(options)), cursor_(cursor), pages_(pages)
{
    // Before any field loads: step to the record this visit shows.
    onLoad([this] { cursor_.enter(work, this->page() == pages_.first); });
}

QLabel *ListStepPage::positionLabel(const QString &noun)
{
    QLabel *l = label("lblRecordNumber", QString()).bold(9.75);
    onLoad([this, l, noun] {
        // The total never reads lower than the position: count 2 with current 3 gives "3 of 3".
        l->setText(QString("%1 %2 of %3").arg(noun).arg(current()).arg(std::max(count(), current())));
    });
    return l;
}

void ListStepPage::storesRecord()
{
    onStore([this] { cursor_.store(work); });
}

Page ListStepPage::backTarget()
{
    if (page() != pages_.first) {
        work.*cursor_.cameBack = true;
        return pages_.first;
    }
    // Back from record 3 sets the position to 2 and opens the last page of record 2; the flag
    // marks that visit as a return.
    if (current() > 1) {
        --(work.*cursor_.current);
        work.*cursor_.cameBack = true;
        return pages_.last;
    }
    return beforeList();
}

Page ListStepPage::nextTarget()
{
    if (page() != pages_.last)
        return pages_.last;
    return current() < count() ? pages_.first : afterList();
}

TextBox *CountedPage::countBox(const char *name, std::int16_t &field, const QString &noun,
                               bool WorkRecord::*reminder, bool storedOnBack)
{
    // The lambdas and the number box keep references into this entry. A deque leaves its elements
    // in place when it grows at the end; a vector could move them.
    Counted &c = counts_.emplace_back(Counted{&field, reminder});
    onLoad([&c] { c.shown = c.atLoad = *c.field; });
    TextBox *box = numberBox(name, c.shown, 4, nullptr, [] { return QString("1"); });
    onStore([this, &c, box, storedOnBack] {
        if (!storedOnBack && leaving() == Leaving::Back)
            return;
        if (!box->text().trimmed().isEmpty())
            *c.field = c.shown;
    });
    check([box] { return !box->text().trimmed().isEmpty(); }, box,
          QString("You must enter at least 1 %1.").arg(noun));
    check([box] { return numberIn(box) != 0; }, box, QString("There must be at least 1 %1.").arg(noun));
    return box;
}

void CountedPage::startList(const ListCursor &cursor)
{
    work.*cursor.current = 0;
    work.*cursor.cameBack = false;
}

void CountedPage::recordForPrint()
{
    // Opening at 3 and printing at 5 sets the reminder; an equal or lower count clears it.
    for (const Counted &c : counts_)
        work.*c.reminder = *c.field > c.atLoad;
}

} // namespace tavro
