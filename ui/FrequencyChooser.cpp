#include "FrequencyChooser.h"

#include "Form1Layout.h"
#include "Form1Style.h"
#include "PasteMessages.h"
#include "U16Text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// The box's size in pixels: room for a dozen frequencies.
constexpr QSize chooserSize(300, 340);

} // namespace

FrequencyChooser::FrequencyChooser(const QStringList &frequencies, QWidget *parent)
    : QDialog(parent)
    , m_model(new QStringListModel(frequencies, this))
    , m_list(new QListView(this))
{
    setObjectName(QStringLiteral("FrequencyChooser"));
    setWindowTitle(fromU16(pastemessages::chooserTitle()));
    setPalette(form1Palette());
    setFont(form1Font(form1layout::smallPoints));
    setModal(true);
    resize(chooserSize);

    auto *prompt =
        new QLabel(fromU16(pastemessages::chooserPrompt(std::size_t(frequencies.size()))), this);
    prompt->setWordWrap(true);
    prompt->setBuddy(m_list);

    m_list->setObjectName(QStringLiteral("frequencies"));
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(fromU16(pastemessages::chooserTitle()));
    m_list->setCurrentIndex(m_model->index(0));
    connect(m_list, &QListView::doubleClicked, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *accept =
        buttons->addButton(fromU16(pastemessages::chooserAccept()), QDialogButtonBox::AcceptRole);
    buttons->addButton(fromU16(pastemessages::chooserCancel()), QDialogButtonBox::RejectRole);
    accept->setDefault(true);
    accept->setObjectName(QStringLiteral("accept"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    m_list->setFocus();
}

int FrequencyChooser::chosen() const
{
    if (result() != QDialog::Accepted || !m_list->currentIndex().isValid())
        return -1;
    return m_list->currentIndex().row();
}

int FrequencyChooser::choose(const QStringList &frequencies, QWidget *parent)
{
    FrequencyChooser chooser(frequencies, parent);
    chooser.exec();
    return chooser.chosen();
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_FrequencyChooser.cpp"
