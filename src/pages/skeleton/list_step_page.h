#pragma once
// Pages that take one record of a packed list per visit, and the count boxes that
// say how many records such a list holds.

#include "core/list_cursor.h"
#include "wizard_page.h"

namespace tavro {

// A page that shows one record of a list per visit: opening it moves on to the next
// record (or stays on the record it is re-entered on by Back); Next after the last
// record in use and Back before the first leave the list. A record may span two
// pages: the first steps the list, the second shows the same record.
class ListStepPage : public WizardPage {
    Q_OBJECT
public:
    struct RecordPages {
        Page first, last;
    };
    ListStepPage(Wizard &wizard, Page page, Options options, ListCursor cursor);
    ListStepPage(Wizard &wizard, Page page, Options options, ListCursor cursor, RecordPages pages);

protected:
    // The record shown (1-based) and the number of records in use.
    int current() const { return work.*cursor_.current; }
    int count() const { return work.*cursor_.count; }
    // "Photograph 3 of 18"; shown above the record's fields.
    QLabel *positionLabel(const QString &noun);
    // Ends the page's declarations: the record's fields are stored into the list
    // after every field has been stored.
    void storesRecord();

    virtual Page beforeList() = 0;
    virtual Page afterList() = 0;

    Page backTarget() override;
    Page nextTarget() override;

private:
    ListCursor cursor_;
    RecordPages pages_;
};

// A count box of a list's first page: it shows "1" for a count never entered; Next
// and the printer icon refuse an empty box and a count of 0; Back, Save and Save As
// keep the stored count when the box is empty. The printer icon sets the reminder
// when the count rose since the page opened.
class CountedPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;

protected:
    // `noun` names one record in the messages ("Photograph", "Issue"). A page whose
    // Back leaves without storing the count passes `storedOnBack` false.
    TextBox *countBox(const char *name, std::int16_t &field, const QString &noun, bool WorkRecord::*reminder,
                      bool storedOnBack = true);
    // Starts the list's loop afresh, as Next into its first record does.
    void startList(const ListCursor &cursor);
    void recordForPrint() override;

private:
    struct Counted {
        std::int16_t *field;
        bool WorkRecord::*reminder;
        std::int16_t shown = 0;  // what the box shows and takes
        std::int16_t atLoad = 0; // the stored count when the page opened
    };
    std::deque<Counted> counts_;
};

} // namespace tavro
