// Prints how poppler reads a PDF's print scaling preference, "None" or "AppDefault": its
// command-line tools do not show the viewer preferences, its GLib interface does.
#include <poppler.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: poppler_print_scaling ABSOLUTE-PDF-PATH\n", stderr);
        return 2;
    }
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(argv[1], nullptr, &error);
    PopplerDocument* document =
        uri == nullptr ? nullptr : poppler_document_new_from_file(uri, nullptr, &error);
    g_free(uri);
    if (document == nullptr) {
        std::fprintf(stderr, "poppler cannot open %s: %s\n", argv[1],
                     error != nullptr ? error->message : "unknown error");
        if (error != nullptr) g_error_free(error);
        return 1;
    }
    const PopplerPrintScaling scaling = poppler_document_get_print_scaling(document);
    std::puts(scaling == POPPLER_PRINT_SCALING_NONE ? "None" : "AppDefault");
    g_object_unref(document);
    return 0;
}
