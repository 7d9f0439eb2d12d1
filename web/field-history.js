// The undo of the page's fields, by the window's rule (ui/FieldHistory, ui/OwnUndoBound): each
// input field has its own undo of its typing, and behind those the page keeps the changes that
// set several fields at once, a paste that fills several fields and "Azzera". Ctrl+Z in a field
// undoes its own typing first and, once that is all undone, the page's last change; redo goes the
// same way. A change is undone only while every field it set still holds the text it left there
// (and redone only while they hold the texts it found), so an undo never throws away an edit made
// since. Setting a field's text starts its own undo afresh, as the window's does.
//
// A field, for this file, is any object with text(), setText(text) (which starts its own undo
// afresh), toolTip(), setToolTip(text) and, for input fields, own: its OwnUndo. The page gives
// its inputs and results as such objects (page-fields.js); the Node test gives plain ones.
'use strict';

(root => {
    // A field's own undo of its typing: the states, {text, start, end, toolTip} (the selection,
    // and the tooltip that says where the value came from), before each edit. An edit ends the
    // tooltip; an undo that brings a text back brings back the tooltip it had (the window's
    // FieldOrigin). It keeps at most about budget characters of text, dropping the oldest steps,
    // so that a field edited for long holds no more and no more (the window's OwnUndoBound).
    class OwnUndo {
        constructor(budget) {
            this.budget = budget;
            this.undoSteps = [];
            this.redoSteps = []; // the next to redo last
        }

        // An edit of the user's, from before: whatever could be redone is forgotten.
        record(before) {
            this.undoSteps.push(before);
            this.redoSteps.length = 0;
            let characters = this.undoSteps.reduce((n, step) => n + step.text.length + 2, 0);
            while (this.undoSteps.length > 1 && characters > this.budget)
                characters -= this.undoSteps.shift().text.length + 2;
        }

        canUndo() {
            return this.undoSteps.length > 0;
        }

        canRedo() {
            return this.redoSteps.length > 0;
        }

        // The state to show in place of current, or null.
        undo(current) {
            if (!this.canUndo())
                return null;
            this.redoSteps.push(current);
            return this.undoSteps.pop();
        }

        redo(current) {
            if (!this.canRedo())
                return null;
            this.undoSteps.push(current);
            return this.redoSteps.pop();
        }

        clear() {
            this.undoSteps.length = 0;
            this.redoSteps.length = 0;
        }
    }

    // The page's history of the changes that set several fields at once. A state is a list of
    // {field, text, toolTip}; it keeps at most maxChanges changes and maxCharacters characters of
    // text, dropping the oldest first.
    class FieldHistory {
        constructor() {
            this.undoChanges = []; // oldest first
            this.redoChanges = []; // the next to redo last
        }

        static current(like) {
            return like.map(s => ({field: s.field, text: s.field.text(), toolTip: s.field.toolTip()}));
        }

        static shows(state) {
            return state.every(s => s.field.text() === s.text);
        }

        // A field whose text stays keeps its own undo.
        static show(state) {
            for (const s of state) {
                if (s.field.text() !== s.text)
                    s.field.setText(s.text);
                s.field.setToolTip(s.toolTip);
            }
        }

        static charactersOf(change) {
            let n = 0;
            for (const state of [change.before, change.after]) {
                for (const s of state)
                    n += s.text.length + s.toolTip.length;
            }
            return n;
        }

        characters() {
            return [...this.undoChanges, ...this.redoChanges].reduce(
                (n, change) => n + FieldHistory.charactersOf(change), 0);
        }

        size() {
            return this.undoChanges.length + this.redoChanges.length;
        }

        // Records the change from what the fields of after show now to after, and shows after.
        // Whatever could be redone is forgotten.
        apply(after) {
            this.undoChanges.push({before: FieldHistory.current(after), after});
            this.redoChanges.length = 0;
            FieldHistory.show(after);
            while (this.undoChanges.length > 1 &&
                   (this.undoChanges.length > FieldHistory.maxChanges ||
                    this.characters() > FieldHistory.maxCharacters))
                this.undoChanges.shift();
        }

        canUndo() {
            const last = this.undoChanges[this.undoChanges.length - 1];
            return last !== undefined && FieldHistory.shows(last.after);
        }

        canRedo() {
            const next = this.redoChanges[this.redoChanges.length - 1];
            return next !== undefined && FieldHistory.shows(next.before);
        }

        // Each does nothing and returns false when it cannot.
        undo() {
            if (!this.canUndo())
                return false;
            this.redoChanges.push(this.undoChanges.pop());
            FieldHistory.show(this.redoChanges[this.redoChanges.length - 1].before);
            return true;
        }

        redo() {
            if (!this.canRedo())
                return false;
            this.undoChanges.push(this.redoChanges.pop());
            FieldHistory.show(this.undoChanges[this.undoChanges.length - 1].after);
            return true;
        }
    }
    FieldHistory.maxChanges = 50;
    FieldHistory.maxCharacters = 2 ** 18;

    // Ctrl+Z in field: its own typing first, then the history's last change. A result has no
    // typing of its own. Returns the state the field's own undo brought back, for the caller to
    // show, or null.
    function undo(history, field, current) {
        if (field.own && field.own.canUndo())
            return withToolTip(field, field.own.undo(current));
        history.undo();
        return null;
    }

    function redo(history, field, current) {
        if (field.own && field.own.canRedo())
            return withToolTip(field, field.own.redo(current));
        history.redo();
        return null;
    }

    // The field's own undo or redo brings back the tooltip with the text, as the window's does.
    function withToolTip(field, state) {
        field.setToolTip(state.toolTip || '');
        return state;
    }

    const api = {OwnUndo, FieldHistory, undo, redo, build: '@MOLTRENA_BUILD@'};
    if (typeof module === 'object' && module.exports)
        module.exports = api;
    else
        root.MoltrenaHistory = api;
})(typeof self === 'object' ? self : this);
