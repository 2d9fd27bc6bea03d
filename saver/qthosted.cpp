/*
 * Hands the host to QtPreview with Size::Followed, so each timer tick also takes over a changed
 * host size.
 */
#include "saver/qthosted.h"

QtHosted::QtHosted(hostwindow::Handle host, QWidget *parent)
    : QtPreview(host, HostTie::Size::Followed, parent)
{
}
