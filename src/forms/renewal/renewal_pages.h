#pragma once
// The pages of Form RE and Form RE/CON: the renewal claimants, the work renewed,
// the authors of the renewable matter, the original registration, the group
// renewal of contributions, the certification, and the two opening pages of the
// continuation sheet.

#include "pages/skeleton/list_step_page.h"
#include "pages/skeleton/title_page.h"
#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The header strip of a Form RE page: its space and box among fifteen, the five
// Addendum boxes shown only while the Addendum follows.
Strip formReStrip(const std::string &space, int current, bool addendumShown);

// Either page of a renewal claimant: the claimant list is stepped one claimant over
// the address page and the claim page.
class RenewalClaimantPage : public ListStepPage {
    Q_OBJECT
public:
    RenewalClaimantPage(Wizard &wizard, Page page, Options options);

protected:
    Strip strip() const override;
    Page beforeList() override;
    Page afterList() override;
};

// Space 1 of Form RE, space B of Form RE/CON: a renewal claimant's name and address.
class frmReClaimantInfo1 : public RenewalClaimantPage {
    Q_OBJECT
public:
    explicit frmReClaimantInfo1(Wizard &wizard);

protected:
    Page backTarget() override;

private:
    QLabel *number_;
};

// The claim of a renewal claimant: its basis, the author it derives from, and the
// year of the renewal.
class frmReClaimantInfo2 : public RenewalClaimantPage {
    Q_OBJECT
public:
    explicit frmReClaimantInfo2(Wizard &wizard);

private:
    void basisChosen(int index);
    void yearChosen(int index);
    QLabel *number_;
    OptionGroup *year28_;
    OptionGroup *basis_;
    TextBox *author_;
};

// Space 2 of Form RE: the work renewed.
class frmTitleRe : public TitlePage {
    Q_OBJECT
public:
    explicit frmTitleRe(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override { return Page::frmReAuthors; }
    // Printing from here leaves the recorded title page as it was.
    void recordForPrint() override {}
};

// Space 3 of Form RE: the authors of the renewable matter.
class frmReAuthors : public WizardPage {
    Q_OBJECT
public:
    explicit frmReAuthors(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override { return Page::frmTitleRe; }
    Page nextTarget() override { return Page::frmReOrigReg; }
};

// Space 4 of Form RE: whether the work was registered in its first term, and the
// original registration when it was.
class frmReOrigReg : public WizardPage {
    Q_OBJECT
public:
    explicit frmReOrigReg(Wizard &wizard);
    // The answer as it stood when the page opened.
    std::int16_t fror_session_re_orig_reg = 0;

protected:
    Strip strip() const override;
    Page backTarget() override { return Page::frmReAuthors; }
    Page nextTarget() override;
    void recordForPrint() override;

private:
    void addendumNotice();
    bool registered_ = false;
    CheckBox *box_;
    TextBox *number_, *claimant_;
    OptionGroup *form_;
    DateBoxes published_, registration_;
};

// Space 5 of Form RE: whether contributions to periodicals are renewed as a group.
class frmReGroupQ : public WizardPage {
    Q_OBJECT
public:
    explicit frmReGroupQ(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override { return Page::frmReOrigReg; }
    Page nextTarget() override;
    void recordForPrint() override;
    void loaded() override;

private:
    CheckBox *group_;
    TextBox *count_;
    bool groupAtOpening_ = false;
    std::int16_t countAtOpening_ = 0;
};

// One contribution of a group renewal per visit; the page steps through them all.
class frmReGroupInfo : public ListStepPage {
    Q_OBJECT
public:
    explicit frmReGroupInfo(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page beforeList() override;
    Page afterList() override;

private:
    QLabel *number_;
    DateBoxes date_;
};

// Space 7 of Form RE: who certifies the application.
class frmReCertification : public WizardPage {
    Q_OBJECT
public:
    explicit frmReCertification(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override { return Page::frmTx12; }
    Page nextTarget() override { return Page::frmTx14; }

private:
    OptionGroup *cert_;
    TextBox *agent_, *name_, *date_;
    // What the agent box holds; it reaches the record only with the agent's option.
    std::string agentText_;
};

// The first page of Form RE/CON: the work continued and one renewal claimant.
class frmReCon : public WizardPage {
    Q_OBJECT
public:
    explicit frmReCon(Wizard &wizard);

protected:
    QString caption() const override;
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override { return Page::frmReCon2; }
};

// The counts of Form RE/CON: renewal claimants and group renewals.
class frmReCon2 : public WizardPage {
    Q_OBJECT
public:
    explicit frmReCon2(Wizard &wizard);

protected:
    QString caption() const override;
    Strip strip() const override;
    Page backTarget() override { return Page::frmReCon; }
    Page nextTarget() override;
    void recordForPrint() override;

private:
    TextBox *claimants_, *groups_;
    std::int16_t claimantsAtOpening_ = 0, groupsAtOpening_ = 0;
};

} // namespace tavro
