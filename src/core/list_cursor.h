#pragma once
// Where a page that steps through a packed list stands: the number of the record it
// shows and whether it is being re-entered by Back.

#include "packed_list.h"

namespace tavro {

struct ListCursor {
    const PackedList &list;
    std::int16_t WorkRecord::*current; // the record the page shows; 0 before the first
    bool WorkRecord::*cameBack;        // set by a page that returns into the list by Back
    std::int16_t WorkRecord::*count;   // how many records are in use

    // Opening the list's page: a return by Back stays on the record (and clears the
    // flag); otherwise the page moves on to the next record when `advance`. A number
    // below 1 (the counters are not saved with the work) becomes the last record in
    // use, at least 1. The record is then loaded.
    int enter(WorkRecord &work, bool advance = true) const
    {
        if (work.*cameBack)
            work.*cameBack = false;
        else if (advance)
            ++(work.*current);
        if (work.*current < 1)
            work.*current = static_cast<std::int16_t>(std::max<int>(work.*count, 1));
        list.load(work, work.*current);
        return work.*current;
    }
    // Stores the current record under the number the page shows.
    void store(WorkRecord &work) const { list.store(work, std::max<int>(work.*current, 1)); }
};

} // namespace tavro
