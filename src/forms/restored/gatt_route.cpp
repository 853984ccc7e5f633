/*
 * Works out the way through the four continued spaces from one ordered table of stops. Next, Back
 * and the strip numbering all skip a space whose flag in the work record is false, so page order
 * and box numbers stay in step. Looking up the Back page can also change the record, since a list
 * page is told through its came-back flag that it is being re-entered.
 */
#include "gatt_route.h"

namespace tavro::gatt {

namespace {

struct Stop {
    Space space;
    bool WorkRecord::*flag;
    Page first; // the page a forward move opens
    Page last;  // the page a Back move re-enters
    bool WorkRecord::*cameBack; // the list page's came-back flag, when `last` is one
};

// Rows must keep the order of the Space values, because chosen() and backBefore() index the table
// by them.
const Stop route[] = {
    {Space::Owners, &WorkRecord::gattcon_type_owners, Page::frmGattCon3, Page::frmGattCon3, nullptr},
    {Space::Limitation, &WorkRecord::gattcon_type_limitation, Page::frmGattCon4, Page::frmGattCon4, nullptr},
    {Space::Authors, &WorkRecord::gattcon_type_authors, Page::frmGattAuthors, Page::frmGattA1,
     &WorkRecord::gatt_author_back},
    {Space::Titles, &WorkRecord::gattcon_type_titles, Page::frmGattGrpNum, Page::frmGattGrpTitle,
     &WorkRecord::gatt_title_back},
};

} // namespace

bool chosen(const WorkRecord &work, Space space) { return work.*route[static_cast<int>(space)].flag; }

int chosenCount(const WorkRecord &work)
{
    int n = 0;
    for (const Stop &stop : route)
        n += work.*stop.flag ? 1 : 0;
    return n;
}

Page nextAfter(const WorkRecord &work, Space space)
{
    // nextFromSpaces() passes -1, which is below every stop, so its search begins with the owners.
    for (const Stop &stop : route)
        if (static_cast<int>(stop.space) > static_cast<int>(space) && work.*stop.flag)
            return stop.first;
    return Page::frmPrint;
}

Page backBefore(WorkRecord &work, Space space)
{
    for (int i = static_cast<int>(space) - 1; i >= 0; --i) {
        const Stop &stop = route[i];
        if (!(work.*stop.flag))
            continue;
        if (stop.cameBack)
            work.*stop.cameBack = true;
        return stop.last;
    }
    return Page::frmGattCon2;
}

Strip conStrip(const WorkRecord &work, std::string space, int current)
{
    Strip s{.space = std::move(space), .current = current, .boxes = 10, .hidden = {8, 9, 10}};
    // With owners and titles chosen, two are unchosen: boxes 7 and 6 join 8 to 10, and five stay
    // visible. The cap of 3 ends the hiding at box 5 when nothing is chosen.
    int unchosen = 4 - chosenCount(work);
    for (int box = 7; box >= 8 - std::min(unchosen, 3); --box)
        s.hidden.push_back(box);
    return s;
}

int spaceBox(const WorkRecord &work, Space space)
{
    int box = 3;
    for (const Stop &stop : route)
        if (static_cast<int>(stop.space) < static_cast<int>(space) && work.*stop.flag)
            ++box;
    return box;
}

int titlesBox(const WorkRecord &work)
{
    int others = chosenCount(work) - (work.gattcon_type_titles ? 1 : 0);
    int unchosen = 4 - chosenCount(work);
    if (others == 0)
        return 3;
    if (others == 3)
        return 6;
    // With titles chosen, two unchosen spaces mean one stop before it, hence box 4; one unchosen
    // means two before it, hence box 5.
    return unchosen == 2 ? 4 : 5;
}

} // namespace tavro::gatt

namespace tavro::gatt {
Page entryBack(const std::string &entryPage, std::initializer_list<Page> known)
{
    for (Page page : known)
        if (entryPage == pageName(page))
            return page;
    return Page::frmTavroluneOpen;
}
} // namespace tavro::gatt
