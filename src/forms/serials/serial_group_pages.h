#pragma once

#include "pages/skeleton/list_step_page.h"

namespace tavro {

// Form SE/Group, first page: the serial's title and ISSN, whether an earlier
// registration exists under the identical title, and the number of issues.
class frmTitleSeGroup : public CountedPage {
    Q_OBJECT
public:
    explicit frmTitleSeGroup(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 1, .boxes = 8}; }
    Page backTarget() override { return entryOrOpeningScreen(work.seg_entry_page); }
    Page nextTarget() override;
};

// One issue of the group per visit: volume, number, issue date and date of publication.
class frmSeGroupInfo : public ListStepPage {
    Q_OBJECT
public:
    explicit frmSeGroupInfo(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 2, .boxes = 8}; }
    Page beforeList() override { return Page::frmTitleSeGroup; }
    Page afterList() override { return Page::frmSeGroup1; }
};

// Form SE/Group: the author and claimant's name and address, citizenship or
// domicile, and the nation of publication.
class frmSeGroup1 : public WizardPage {
    Q_OBJECT
public:
    explicit frmSeGroup1(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 3, .boxes = 8}; }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmTx11; }
};

// Form G/DN, first page: newspaper or newsletter, title, place, date on the copies,
// number of issues, ISSN and edition.
class frmTitleGdn : public WizardPage {
    Q_OBJECT
public:
    explicit frmTitleGdn(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 1, .boxes = 8}; }
    Page backTarget() override { return entryOrOpeningScreen(work.gdn_entry_page); }
    Page nextTarget() override { return Page::frmGdnAuthorInfo; }
};

// Form G/DN: the author and claimant's name and address and the nature of the
// contribution.
class frmGdnAuthorInfo : public WizardPage {
    Q_OBJECT
public:
    explicit frmGdnAuthorInfo(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 2, .boxes = 8}; }
    Page backTarget() override { return Page::frmTitleGdn; }
    Page nextTarget() override { return Page::frmGdn2; }
};

// Form G/DN: the dates of the first and the last issue of the group.
class frmGdn2 : public WizardPage {
    Q_OBJECT
public:
    explicit frmGdn2(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 3, .boxes = 8}; }
    Page backTarget() override { return Page::frmGdnAuthorInfo; }
    Page nextTarget() override { return Page::frmTx11; }
};

} // namespace tavro
