#pragma once

// Saves that may fail. A document written while a checked save is under way does not end the
// program at a value that cannot be written (no saver for its type, an object without a save
// method, a registered prototype or a slot its prototype lists): the reason goes to the error
// stream, every later Save writes nothing, and the caller learns at the end that the text is
// incomplete. Outside one those values end the program, as ever. Saving runs on the program's
// thread only, so the state is the program's, whatever the context.

// Starts a checked save; they nest, and the outermost start clears an earlier failure.
void Ov_Begin_Checked_Save();
// Ends one: whether everything was written since the outermost start. Ends the program when
// none is under way.
bool Ov_End_Checked_Save();
// Whether a checked save is under way.
bool Ov_Saving_Checked();
// Whether a value of the checked save under way could not be written.
bool Ov_Checked_Save_Failed();
// For savers, after writing why a value cannot be written: in a checked save the save fails
// and the saver returns; otherwise the program ends (Ov_Fatal_Error without message).
void Ov_Cannot_Save();

// A checked save for the life of the scope; Succeeded ends it early and tells how it went.
class Ov_Checked_Save {
public:
    Ov_Checked_Save() { Ov_Begin_Checked_Save(); }
    ~Ov_Checked_Save()
    {
        if (!ended)
            Ov_End_Checked_Save();
    }
    Ov_Checked_Save(const Ov_Checked_Save&) = delete;
    Ov_Checked_Save& operator=(const Ov_Checked_Save&) = delete;

    // Ends the checked save: whether everything was written.
    bool Succeeded()
    {
        if (!ended) {
            ended = true;
            succeeded = Ov_End_Checked_Save();
        }
        return succeeded;
    }

private:
    bool ended = false;
    bool succeeded = false;
};
