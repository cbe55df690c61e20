#include "windows/rules/rules_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "build_config.h"
#include "essence/rule_examples.h"
#include "ui_rules_window.h"
#include "windows/common/look.h"
#include "windows/common/qt_text.h"

namespace qx {

namespace {

const QString kVerdana = QStringLiteral("Verdana");

// The mnemonic of each value's radio button: a word's first letter, unique in the window beside T (This
// Program's Rules), B (Book Rules), O (OK) and C (Cancel).
constexpr std::array<std::array<char, 2>, kRuleCount> kMnemonics = {{
    {'L', 'F'},  // Last letter holds / First letter returns
    {'Y', 'A'},  // Age by calendar year / Age from birthday to birthday
    {'R', 'K'},  // 11 and 22 reduced / kept
    {'N', 'W'},  // A blank middle name counts 0 / The last name counts twice without a middle name
    {'Z', 'M'},  // Only A to Z count / Letters with marks count as their base letter
}};

// "last letter holds at a cycle's end" as "&Last letter holds at a cycle's end": a capital first letter and
// the mnemonic before the first word that starts with `key`.
QString RadioText(std::string_view valueName, char key) {
    QString text = FromUtf8(valueName);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((i == 0 || text[i - 1] == QLatin1Char(' ')) && text[i].toUpper() == QLatin1Char(key)) {
            text.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return text;
}

// "Rules/CycleEnd" as "cycleEnd": the start of the names of the rule's widgets.
QString ObjectNameOf(Rule rule) {
    QString key = FromUtf8(TextOf(rule).settingsKey);
    key = key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
    if (!key.isEmpty()) {
        key[0] = key[0].toLower();
    }
    return key;
}

QLabel* WrappedLabel(const QString& text, const QFont& font, int indent, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    // In line with the radio button's text, not its circle.
    label->setContentsMargins(indent, 0, 0, 0);
    return label;
}

}  // namespace

RulesWindow::RulesWindow(const Rules& current, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::RulesWindow>()) {
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral(QX_APP_TITLE " - Reckoning Rules"));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Button, kWindowBlue);
    setPalette(palette);
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));

    for (const Rule rule : kAllRules) {
        addRuleBox(rule);
    }
    m_ui->rulesLayout->addStretch();
    UseClassicFrames(this);

    // Every choice in the order shown, then the buttons.
    QWidget* previous = nullptr;
    const auto chain = [&previous, this](QWidget* next) {
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (QButtonGroup* group : m_choices) {
        for (QAbstractButton* radio : group->buttons()) {
            chain(radio);
        }
    }
    chain(m_ui->programRulesButton);
    chain(m_ui->bookRulesButton);
    // OK and Cancel as the desktop lays them out, left to right.
    for (int i = 0; i < m_ui->buttonBox->layout()->count(); ++i) {
        if (auto* button = qobject_cast<QAbstractButton*>(m_ui->buttonBox->layout()->itemAt(i)->widget())) {
            chain(button);
        }
    }

    QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->programRulesButton, &QPushButton::clicked, this, [this] { showRules(kProgramRules); });
    connect(m_ui->bookRulesButton, &QPushButton::clicked, this, [this] { showRules(kBookRules); });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { keepFocusedRuleInView(now); });

    showRules(current);
    m_choices.front()->checkedButton()->setFocus();

    const QScreen* screen = parent ? parent->screen() : this->screen();
    if (screen) {
        fitInto(screen->availableGeometry());
    }
}

RulesWindow::~RulesWindow() {
    // Hiding while it is destroyed moves the focus: by then this is no longer a rules window to scroll.
    disconnect(m_focusWatch);
}

void RulesWindow::addRuleBox(Rule rule) {
    const RuleText& text = TextOf(rule);
    const QString name = ObjectNameOf(rule);
    const auto index = static_cast<std::size_t>(rule);

    auto* box = new QGroupBox(FromUtf8(text.title), m_ui->rulesPage);
    box->setObjectName(name + QStringLiteral("Box"));
    box->setFont(LayoutFont(kVerdana, 8.25, true));
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);

    const QFont plain = LayoutFont(kVerdana, 8.25);
    QFont example = plain;
    example.setItalic(true);
    const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                       style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);

    auto* group = new QButtonGroup(box);
    // One Tab stop per rule, on its chosen value; the arrow keys move between the two values.
    connect(group, &QButtonGroup::buttonToggled, this, [](QAbstractButton* radio, bool checked) {
        radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (int value = 0; value < 2; ++value) {
        const auto v = static_cast<std::size_t>(value);
        const QString valueName = name + FromUtf8(text.settingsValues[v]);
        const QString sentence = FromUtf8(text.sentences[v]);
        const QString exampleText =
            QStringLiteral("Example: ") + QString::fromStdString(RuleExample(rule, value));

        auto* radio = new QRadioButton(RadioText(text.valueNames[v], kMnemonics[index][v]), box);
        radio->setObjectName(valueName);
        radio->setFont(plain);
        radio->setAccessibleDescription(sentence + QLatin1Char(' ') + exampleText);
        radio->setFocusPolicy(Qt::ClickFocus);
        group->addButton(radio, value);

        QLabel* sentenceLabel = WrappedLabel(sentence, plain, indent, box);
        sentenceLabel->setObjectName(valueName + QStringLiteral("Sentence"));
        QLabel* exampleLabel = WrappedLabel(exampleText, example, indent, box);
        exampleLabel->setObjectName(valueName + QStringLiteral("Example"));

        if (value > 0) {
            layout->addSpacing(layout->spacing() * 3);
        }
        layout->addWidget(radio);
        layout->addWidget(sentenceLabel);
        layout->addWidget(exampleLabel);
    }
    m_choices[index] = group;
    m_ui->rulesLayout->addWidget(box);
}

Rules RulesWindow::rules() const {
    Rules rules;
    for (const Rule rule : kAllRules) {
        SetRuleValue(rules, rule, m_choices[static_cast<std::size_t>(rule)]->checkedId());
    }
    return rules;
}

void RulesWindow::showRules(const Rules& rules) {
    for (const Rule rule : kAllRules) {
        m_choices[static_cast<std::size_t>(rule)]->button(RuleValue(rules, rule))->setChecked(true);
    }
}

void RulesWindow::keepFocusedRuleInView(QWidget* focused) {
    if (!focused || !m_ui->rulesPage->isAncestorOf(focused)) {
        return;
    }
    // The whole rule where it fits, its title and both sentences; the focused choice in any case.
    for (QWidget* w = focused; w && w != m_ui->rulesPage; w = w->parentWidget()) {
        if (qobject_cast<QGroupBox*>(w)) {
            m_ui->rulesScrollArea->ensureWidgetVisible(w, 0, 0);
            break;
        }
    }
    m_ui->rulesScrollArea->ensureWidgetVisible(focused);
}

QSize RulesWindow::preferredSize() const {
    // Wide enough for the sentences to take two or three lines each.
    const int pageWidth = std::max(m_ui->rulesPage->minimumSizeHint().width(),
                                   QFontMetrics(LayoutFont(kVerdana, 8.25)).averageCharWidth() * 72);
    const int pageHeight = m_ui->rulesPage->heightForWidth(pageWidth);
    const QMargins margins = m_ui->windowLayout->contentsMargins();
    return {pageWidth + margins.left() + margins.right(), pageHeight + m_ui->windowLayout->spacing() +
                                                              m_ui->buttonsLayout->sizeHint().height() +
                                                              margins.top() + margins.bottom()};
}

void RulesWindow::fitInto(const QRect& available) {
    const QSize room = available.size().shrunkBy(WindowFrame(*this));
    QSize wanted = preferredSize();
    if (wanted.height() > room.height()) {
        // The rules scroll: room for the scroll bar beside them.
        wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_ui->rulesScrollArea);
    }
    resize(wanted.expandedTo(minimumSizeHint()).boundedTo(room));
    CentreWithin(*this, available, parentWidget() ? parentWidget()->window() : nullptr);
}

}  // namespace qx
