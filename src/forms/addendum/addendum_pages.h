#pragma once
// The Addendum to Form RE, for a work not registered in its first term: filled
// alone, or after Form RE. Its five pages share a caption and a header strip.

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// An Addendum page: always captioned as the Addendum; its own box among six when
// the Addendum stands alone, and among fifteen after Form RE.
class AddendumPage : public WizardPage {
    Q_OBJECT
public:
    AddendumPage(Wizard &wizard, Page page, std::string space, int box, Options options = {});

protected:
    QString caption() const override;
    Strip strip() const override;

private:
    std::string space_;
    int box_;
};

// The title, the date of first publication and the nation.
class frmReA1 : public AddendumPage {
    Q_OBJECT
public:
    explicit frmReA1(Wizard &wizard);

protected:
    Page backTarget() override;
    Page nextTarget() override { return Page::frmReAAuthors; }

private:
    DateBoxes date_;
    TextArea *title_;
};

// The authors and their citizenship or domicile.
class frmReAAuthors : public AddendumPage {
    Q_OBJECT
public:
    explicit frmReAAuthors(Wizard &wizard);

protected:
    Page backTarget() override { return Page::frmReA1; }
    Page nextTarget() override { return Page::frmReA2; }

private:
    TextArea *names_, *citizenship_;
};

// The manufacturing clause.
class frmReA2 : public AddendumPage {
    Q_OBJECT
public:
    explicit frmReA2(Wizard &wizard);

protected:
    Page backTarget() override { return Page::frmReAAuthors; }
    Page nextTarget() override { return Page::frmReA3; }
    void loaded() override;

private:
    OptionGroup *answer_;
    TextBox *country_;
    TextArea *processes_;
};

// The deposit statement.
class frmReA3 : public AddendumPage {
    Q_OBJECT
public:
    explicit frmReA3(Wizard &wizard);

protected:
    Page backTarget() override { return Page::frmReA2; }
    Page nextTarget() override { return Page::frmReACertification; }

private:
    OptionGroup *deposit_;
    TextBox *reason_;
    std::string reason_text_;
};

// The applicant's daytime telephone, fax and e-mail address.
class frmReACertification : public AddendumPage {
    Q_OBJECT
public:
    explicit frmReACertification(Wizard &wizard);

protected:
    Page backTarget() override { return Page::frmReA3; }
    Page nextTarget() override { return Page::frmPrint; }
};

} // namespace tavro
