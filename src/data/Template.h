#pragma once
#include <QString>

// Writes the embedded template data file (the schema with sample data) to the path, replacing
// nothing: the caller removes an existing file first. False when it cannot be written.
bool WriteTemplate(const QString& path);
// The template's bytes.
QByteArray TemplateBytes();
