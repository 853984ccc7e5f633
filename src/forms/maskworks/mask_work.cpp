/*
 * Names the record fields that step the owner list and picks the header strip by work type, Form
 * MW/CON being the special case.
 */
#include "mask_work.h"

#include "core/forms.h"
#include "core/lists.h"

namespace tavro::maskwork {

ListCursor ownerCursor()
{
    return {mwOwnerList(), &WorkRecord::cur_mw_owner_num, &WorkRecord::mw_owner_back, &WorkRecord::num_mw_owners};
}

Strip ownerStrip(const WorkRecord &work, const std::string &space)
{
    if (work.work_type == WorkType::MWCON)
        return {.current = 4, .boxes = 5};
    return {.space = space, .current = 2, .boxes = 9};
}

} // namespace tavro::maskwork
