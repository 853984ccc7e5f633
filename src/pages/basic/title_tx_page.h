#pragma once

#include "pages/skeleton/title_page.h"

namespace tavro {

// Space 1 of Form TX: the title, previous or alternative titles, and publication
// as a contribution to a periodical, serial or collection.
class Form1 : public TitlePage {
    Q_OBJECT
public:
    explicit Form1(Wizard &wizard);

protected:
    QString caption() const override { return "Form TX - Tavrolune Copyright"; }
    Strip strip() const override { return {.space = "1", .current = 1}; }
    Page backTarget() override;
};

} // namespace tavro
