#include "app/ui/LengthLimit.h"

#include "app/TextLength.h"

#include <QLineEdit>
#include <QValidator>

namespace {
// Takes every text; the half character a cut at the limit left (before the caret after typing or
// pasting, at the end of a text set by the program) is dropped.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (IsHalfCharacter(input, i)) {
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        }
        return Acceptable;
    }
};
} // namespace

void LimitLength(QLineEdit* box, int maxLength) {
    // The validator first: setting the limit cuts the box's present text as well.
    box->setValidator(new WholeCharacters(box));
    box->setMaxLength(maxLength);
}
