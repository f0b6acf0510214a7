#pragma once
// The toolbar's "Tasks To Show" box, as the view loaders read it.
class QComboBox;

// The box starts with no choice; the first load of a view chooses "Incomplete". The box's own
// Click does not run (the load is under way); the caller gives its grid the focus as the Click
// would. True when the choice was made here.
bool ChooseIncompleteWhenNone(QComboBox& whichTasks);
