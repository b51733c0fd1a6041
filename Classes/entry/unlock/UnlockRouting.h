// The screens that feature unlocking opens, kept apart from the service so that it stays free
// of the features it leads to.
#pragma once

// The activity centre, opened over the main screen by the first feature list of a login.
void openActivityCentre();
