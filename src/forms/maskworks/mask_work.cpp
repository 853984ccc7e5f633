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
    if (work.work_type == MWCON)
        return {.current = 4, .boxes = 5};
    return {.space = space, .current = 2, .boxes = 9};
}

void showCountries(QLineEdit *citizen, QLineEdit *domicile, const std::string &citizenship,
                   const std::string &domicile_)
{
    auto holds = [](const std::string &text) { return !text.empty() && text != kCountry.toStdString(); };
    if (!holds(citizenship) && !holds(domicile_)) {
        citizen->setText(kCountry);
        domicile->setText(kCountry);
        return;
    }
    citizen->setText(holds(citizenship) ? QString::fromStdString(citizenship) : QString());
    domicile->setText(holds(domicile_) ? QString::fromStdString(domicile_) : QString());
}

CheckFailure checkCountries(QLineEdit *citizen, QLineEdit *domicile, const CountryMessages &m)
{
    bool citizenBlank = isBlank(citizen), domicileBlank = isBlank(domicile);
    bool citizenPlaceholder = citizen->text() == kCountry, domicilePlaceholder = domicile->text() == kCountry;
    QString message;
    if (!citizenBlank && !domicileBlank) {
        if (!citizenPlaceholder && !domicilePlaceholder)
            message = m.onlyOne;
        else if (citizenPlaceholder && domicilePlaceholder)
            message = m.enterOne;
    } else if (citizenBlank && domicileBlank) {
        message = m.chooseOne;
    } else if (citizenPlaceholder || domicilePlaceholder) {
        message = m.enterOne;
    }
    return {message, citizen};
}

} // namespace tavro::maskwork
