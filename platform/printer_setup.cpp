#include "platform/printer_setup.h"

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/print_server.h"
#include "platform/title_bar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <vector>

namespace orv {
namespace {

constexpr char to_file[] = "In PDF-Datei drucken";
constexpr int most_copies = 99;
/// The characters of a printer's name that the field shows; the list shows every name whole.
constexpr int shown_name_length = 24;

/// The papers that a household's printer takes; another one already chosen is offered as well.
constexpr QPageSize::PageSizeId usual_papers[] = {QPageSize::A4, QPageSize::A5,     QPageSize::A3,
                                                  QPageSize::B5, QPageSize::Letter, QPageSize::Legal};

QString state_text(const QueueState& state) {
    QString text = !state.accepting ? "Nimmt keine Aufträge an." : state.stopped ? "Angehalten." : "Bereit.";
    if (!state.reason.isEmpty())
        text += " Grund: " + state.reason;
    return text;
}

/// Asks the print server only for the state of the printer chosen, each time within the server's patience;
/// everything else that it shows is the program's own.
class PrinterSetup : public QDialog {
public:
    PrinterSetup(const PrinterChoice& choice, const QStringList& queues, QWidget* parent)
        : QDialog(parent), printers_(new QComboBox), state_(new QLabel), paper_(new QComboBox),
          portrait_(new QRadioButton("&Hochformat")), landscape_(new QRadioButton("&Querformat")),
          copies_(new QSpinBox) {
        setObjectName("PrinterSetupDialog1");
        setWindowTitle("Druckereinstellung");

        printers_->setObjectName("printers");
        // A name as long as the server allows is cut short in the field and shown whole in the list, rather
        // than widening the window beyond the screen.
        printers_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        printers_->setMinimumContentsLength(shown_name_length);
        for (const QString& queue : queues)
            printers_->addItem(queue, queue);
        // A printer that the server no longer lists stays the choice until the user makes another.
        if (!choice.queue.isEmpty() && !queues.contains(choice.queue))
            printers_->addItem(choice.queue, choice.queue);
        printers_->addItem(to_file, QString());
        printers_->setCurrentIndex(printers_->findData(choice.queue));
        state_->setObjectName("state");
        // The owner's note is the server's text and is shown as written, markup and all.
        state_->setTextFormat(Qt::PlainText);
        // A long reason breaks into lines rather than widening the window as the printer changes.
        state_->setWordWrap(true);

        paper_->setObjectName("paper");
        for (const QPageSize::PageSizeId paper : usual_papers)
            papers_.emplace_back(paper);
        if (std::none_of(papers_.begin(), papers_.end(),
                         [&](const QPageSize& paper) { return paper.isEquivalentTo(choice.paper); }))
            papers_.push_back(choice.paper);
        for (std::size_t index = 0; index < papers_.size(); ++index) {
            paper_->addItem(papers_[index].name());
            if (papers_[index].isEquivalentTo(choice.paper))
                paper_->setCurrentIndex(static_cast<int>(index));
        }

        portrait_->setObjectName("portrait");
        landscape_->setObjectName("landscape");
        (choice.orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
        auto* orientations = new QButtonGroup(this);
        orientations->addButton(portrait_);
        orientations->addButton(landscape_);
        auto* orientation = new QHBoxLayout;
        orientation->addWidget(portrait_);
        orientation->addWidget(landscape_);
        orientation->addStretch();
        auto* upright = new QLabel("Formulare und Anlagen werden stets im Hochformat gedruckt.");
        upright->setWordWrap(true);

        copies_->setObjectName("copies");
        copies_->setRange(1, most_copies);
        copies_->setValue(choice.copies);
        copies_label_ = new QLabel("&Exemplare:");
        copies_label_->setBuddy(copies_);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Alt+O and Alt+A, as in every dialog of ours.
        buttons->button(QDialogButtonBox::Ok)->setText("&OK");
        buttons->button(QDialogButtonBox::Cancel)->setText("&Abbrechen");
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* form = new QFormLayout(this);
        auto* printer_label = new QLabel("&Drucker:");
        printer_label->setBuddy(printers_);
        form->addRow(printer_label, printers_);
        form->addRow(QString(), state_);
        auto* paper_label = new QLabel("&Papier:");
        paper_label->setBuddy(paper_);
        form->addRow(paper_label, paper_);
        form->addRow("Ausrichtung:", orientation);
        form->addRow(QString(), upright);
        form->addRow(copies_label_, copies_);
        form->addRow(buttons);
        form->setSizeConstraint(QLayout::SetFixedSize);

        // The server is asked once the window is up, and once for a walk through the list by keys.
        asking_.setSingleShot(true);
        asking_.setInterval(0);
        connect(&asking_, &QTimer::timeout, this, &PrinterSetup::show_state);
        connect(printers_, &QComboBox::currentIndexChanged, this, &PrinterSetup::printer_chosen);
        printer_chosen();
        printers_->setFocus();
        make_room_for_title(*this);
    }

    PrinterChoice choice() const {
        return {printers_->currentData().toString(),
                papers_[static_cast<std::size_t>(paper_->currentIndex())],
                landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait, copies_->value()};
    }

private:
    /// A PDF file is made once for each job.
    void printer_chosen() {
        const QString queue = printers_->currentData().toString();
        copies_->setEnabled(!queue.isEmpty());
        copies_label_->setEnabled(!queue.isEmpty());
        state_->setText(queue.isEmpty() ? "Jeder Druck fragt nach seiner Datei." : QString());
        if (queue.isEmpty())
            asking_.stop();
        else
            asking_.start();
    }

    void show_state() {
        const QString queue = printers_->currentData().toString();
        if (queue.isEmpty())
            return;
        QueueState state;
        {
            const Hourglass waiting;
            state = print_queue_state(queue);
        }
        if (state.answer.outcome == ServerAnswer::done) {
            state_->setText(state_text(state));
        } else {
            state_->setText("Zustand unbekannt.");
            show_message(state.answer.reason, Severity::warning);
        }
    }

    QComboBox* printers_;
    QLabel* state_;
    QComboBox* paper_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QSpinBox* copies_;
    QLabel* copies_label_ = nullptr;
    std::vector<QPageSize> papers_;
    QTimer asking_;
};

} // namespace

std::optional<PrinterChoice> ask_printer_choice(const PrinterChoice& choice, const QStringList& queues) {
    PrinterSetup dialog(choice, queues, front_window());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    hand_focus_back(dialog);
    if (!accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace orv
