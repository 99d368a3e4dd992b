# The version of each deliverable, stated here only: add_deliverable hands it
# to the code and the resources (framework/version_text.h), and the package
# takes its file name and install text from it.
set(TOLVAR_VERSION 1.0.1.0)
set(VARNEL_VERSION 1.1.0.1)
# The preview and its tag store go with the library they show.
set(PREVIEW_VERSION ${TOLVAR_VERSION})
