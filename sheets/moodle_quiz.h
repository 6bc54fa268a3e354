// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// quiz.xml: the set as a Moodle XML question file, the import format that
// learning platforms share. A category named after the set and its code
// (never its seed, which students may see), then one embedded-answers
// (Cloze) question per exercise (service/cloze.h), its general feedback the
// worked solution.

#include <QXmlStreamWriter>

#include "service/cloze.h"

class QIODevice;

namespace cambrel {

class MoodleQuiz {
public:
    // Writes the start of the file and the category.
    MoodleQuiz(QIODevice& device, const SheetSetup& setup, MistakeSource mistakes);

    void add(const SheetExercise& exercise);
    // Closes the file's elements; false when the writer met an error.
    bool finish();

private:
    QXmlStreamWriter xml_;
    MistakeSource mistakes_;
    QString code_;
};

}  // namespace cambrel
