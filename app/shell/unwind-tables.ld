/* The tables that only a thrown exception reads lie after the code, in pages of their own, rather than between the
   relocations and the constants that every start reads: a page read there maps its neighbours with it. */
SECTIONS {
  .eh_frame_hdr : { *(.eh_frame_hdr) }
  .eh_frame : { KEEP(*(.eh_frame)) }
  .gcc_except_table : { *(.gcc_except_table .gcc_except_table.*) }
} INSERT AFTER .plt;
