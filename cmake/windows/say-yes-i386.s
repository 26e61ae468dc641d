# The smallest 32-bit x86 Linux program: prints "yes" and exits 0. Started
# once per test run to learn whether this machine's kernel runs 32-bit
# programs at all (some kernels are built without them); the 32-bit Wine
# loader is one.
        .section .rodata
word:   .ascii "yes\n"

        .text
        .globl _start
_start:
        movl $4, %eax           # write(1, word, 4)
        movl $1, %ebx
        movl $word, %ecx
        movl $4, %edx
        int $0x80
        movl $1, %eax           # exit(0)
        xorl %ebx, %ebx
        int $0x80

        .section .note.GNU-stack,"",@progbits
