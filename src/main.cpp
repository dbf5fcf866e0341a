#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::printf("Usage: emblemist [options] [document-file ...]\n");
    return 0;
}
