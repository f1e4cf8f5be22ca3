"""The window's fixed texts, from the program's own window table, as its text boxes show them to
a screen reader: one line each. Read on first use."""

import fixed_texts


def assignment_statement():
    lines = fixed_texts.tables()["assignment_statement_lines"]
    assert len(lines) == 22, "the assignment statement is incomplete"
    return "\n".join(lines) + "\n"


def quotation():
    lines = fixed_texts.tables()["quotation_lines"]
    assert len(lines) == 3, "the quotation is incomplete"
    return "\n".join(lines) + "\n"
