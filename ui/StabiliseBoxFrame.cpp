#include "StabiliseBoxFrame.h"

#include "Form1Layout.h"
#include "Form1MessageBox.h"
#include "Form1Style.h"
#include "PlainText.h"
#include "Stabilisation.h"
#include "StabiliseBoxTexts.h"
#include "U16Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace stabiliseframe {

namespace texts = analysis::stabilisebox;

QString words(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

} // namespace stabiliseframe

StabiliseBoxFrame::StabiliseBoxFrame(const char *name, std::u16string_view title, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(stabiliseframe::words(title));
    setPalette(form1Palette());
    setFont(form1Font(form1layout::smallPoints));
    setModal(true);
}

QWidget *StabiliseBoxFrame::marginRow(const std::u16string &margin)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_margin = new QLineEdit(fromU16(margin), row);
    m_margin->setObjectName(QStringLiteral("margin"));
    m_margin->setAccessibleName(stabiliseframe::words(stabiliseframe::texts::marginName));
    auto *label = new QLabel(stabiliseframe::words(stabiliseframe::texts::marginLabel), row);
    label->setBuddy(m_margin);
    auto *again = new QPushButton(stabiliseframe::words(stabiliseframe::texts::update), row);
    again->setObjectName(QStringLiteral("update"));
    again->setDefault(true);
    connect(again, &QPushButton::clicked, this, &StabiliseBoxFrame::recompute);
    layout->addWidget(label);
    layout->addWidget(m_margin);
    layout->addWidget(again);
    layout->addStretch(1);
    return row;
}

QTableWidget *StabiliseBoxFrame::kindsTable(std::span<const std::u16string_view> columns,
                                            int minimumWidth)
{
    m_table = new QTableWidget(int(analysis::stabilisingKinds.size()), int(columns.size()), this);
    m_table->setObjectName(QStringLiteral("kinds"));
    m_table->setAccessibleName(stabiliseframe::words(stabiliseframe::texts::tableName));
    QStringList headers;
    for (const std::u16string_view column : columns)
        headers << stabiliseframe::words(column);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setMinimumWidth(minimumWidth);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && chooseKind(std::size_t(row)))
            update();
    });
    return m_table;
}

QCheckBox *StabiliseBoxFrame::standardBox(bool on)
{
    auto *standard = new QCheckBox(stabiliseframe::words(stabiliseframe::texts::standard), this);
    standard->setObjectName(QStringLiteral("standard"));
    standard->setChecked(on);
    connect(standard, &QCheckBox::toggled, this, [this](bool checked) {
        useStandard(checked);
        update();
    });
    return standard;
}

QLabel *StabiliseBoxFrame::lineLabel(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    plaintext::showAsWritten(*label);
    label->setWordWrap(true);
    return label;
}

QWidget *StabiliseBoxFrame::buttons(std::u16string_view acceptText, const char *acceptName)
{
    auto *box = new QDialogButtonBox(this);
    const auto add = [box](std::u16string_view text, const char *name,
                           QDialogButtonBox::ButtonRole role) {
        QPushButton *button = box->addButton(stabiliseframe::words(text), role);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    m_accept = add(acceptText, acceptName, QDialogButtonBox::ActionRole);
    connect(m_accept, &QPushButton::clicked, this, &StabiliseBoxFrame::acceptChoice);
    connect(add(stabiliseframe::texts::copy, "copy", QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(text()); });
    add(stabiliseframe::texts::close, "close", QDialogButtonBox::RejectRole);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

void StabiliseBoxFrame::start()
{
    update();
    m_margin->setFocus();
    m_margin->selectAll();
}

void StabiliseBoxFrame::setCell(int row, int column, const std::u16string &text, bool selectable)
{
    auto *item = new QTableWidgetItem(fromU16(text));
    item->setToolTip(item->text());
    item->setFlags(selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
    m_table->setItem(row, column, item);
}

void StabiliseBoxFrame::fitKinds(std::optional<std::size_t> chosen)
{
    m_table->resizeRowsToContents();
    int height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth();
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    m_table->setFixedHeight(height);
    if (chosen)
        m_table->setCurrentCell(int(*chosen), 0);
}

bool StabiliseBoxFrame::recompute()
{
    const std::u16string message = tryMargin(m_margin->text().toStdU16String());
    if (!message.empty()) {
        const std::unique_ptr<QMessageBox> box(makeMessageBox(*this));
        box->setText(fromU16(message));
        box->exec();
        m_margin->setFocus(Qt::OtherFocusReason);
        m_margin->selectAll();
        return false;
    }
    showView();
    return true;
}

// The margin as typed, if it changed since it was last accepted; then the box accepted with the
// view's choice.
void StabiliseBoxFrame::acceptChoice()
{
    if (m_margin->text().toStdU16String() != acceptedMargin() && !recompute())
        return;
    if (hasChoice())
        accept();
}

#include "moc_StabiliseBoxFrame.cpp"
