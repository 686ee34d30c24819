/*
 * Drops every ampersand, so "&Open" is spoken as "Open".
 */
#include "spokenname.h"

QString SpokenButton(QString caption)
{
    return caption.remove(u'&');
}
